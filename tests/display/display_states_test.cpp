/*
 * Checks how a node moves between its numbered states, both by direct jumps and by playing.
 * Playing is driven by stepping the test's clock by hand, so the state after each frame is exact.
 * The clock's subscriber count shows whether a node at rest, or one that is gone, still costs
 * frames.
 */
#include "display_fixture.h"

#include <stdexcept>

namespace platform::testing {
namespace {

TEST_F(DisplayTest, StatesGoByNumberOrLabel) {
    Node button = placed("Button", "btn");
    EXPECT_EQ(button.stateCount(), 3);
    button.gotoAndStop("down");
    EXPECT_EQ(button.state(), 1);
    button.gotoAndStop(2);
    EXPECT_EQ(button.state(), 2);
    button.gotoAndStop(7);  // clamped to the last state
    EXPECT_EQ(button.state(), 2);
    // A number out of range is clamped, but an unknown label has no nearest state and throws.
    EXPECT_THROW(button.gotoAndStop("sideways"), std::invalid_argument);
}

TEST_F(DisplayTest, AnAssetMadeInAStateNeverMakesTheFirstStatesParts) {
    Node later = display.create("Faces", "later", 2);
    EXPECT_EQ(later.state(), 2);
    EXPECT_EQ(later.text(), "");
    EXPECT_EQ(display.create("Faces", "past", 9).state(), 2);  // held to the asset's range
    EXPECT_EQ(display.create("Faces", "plain").text(), "first");
}

TEST_F(DisplayTest, PlayingAdvancesOneStatePerFrameAndStopsWhereTheAssetSays) {
    Node spinner = placed("Spinner", "spin");
    spinner.gotoAndPlay("start");
    std::vector<int> seen;
    for (int i = 0; i < 6; ++i) {
        clock.advanceFrame();
        seen.push_back(spinner.state());
    }
    // The first frame already gives 1, so "start" labels state 0.
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3, 3, 3, 3}));  // 3 is a stop state
    EXPECT_FALSE(spinner.playing());
    EXPECT_EQ(clock.frameSubscribers(), 0);  // at rest nothing ticks

    // Playing again must leave the stop state 3 rather than halt on it at once.
    spinner.play();
    clock.advance(1000);
    EXPECT_EQ(spinner.state(), 5);  // the last state ends a run that does not loop
    EXPECT_EQ(clock.frameSubscribers(), 0);
}

TEST_F(DisplayTest, LoopingPlaysRoundUntilStopped) {
    Node blink = placed("Blink", "blink");
    blink.play();
    std::vector<int> seen;
    for (int i = 0; i < 5; ++i) {
        clock.advanceFrame();
        seen.push_back(blink.state());
    }
    // Three states: 2 wraps to 0, and the fifth frame lands on 2, where stop() holds it.
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 0, 1, 2}));
    blink.stop();
    clock.advance(1000);
    EXPECT_EQ(blink.state(), 2);
    EXPECT_EQ(clock.frameSubscribers(), 0);
}

TEST_F(DisplayTest, DroppingAPlayingNodeStopsItsFrames) {
    {
        Node blink = placed("Blink", "blink");
        blink.play();
        EXPECT_EQ(clock.frameSubscribers(), 1);
    }
    // The scope's end destroyed the node while it was still playing.
    EXPECT_EQ(clock.frameSubscribers(), 0);
}

}  // namespace
}  // namespace platform::testing
