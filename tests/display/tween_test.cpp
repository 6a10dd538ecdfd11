#include "platform/tween.h"
#include "display_fixture.h"
#include "platform/failure.h"

#include <stdexcept>

namespace platform::testing {
namespace {

using TweenTest = DisplayTest;

TEST(Ease, EndsAreFixedAndMiddlesKnown) {
    struct Case {
        Ease ease;
        double middle;
    };
    const Case cases[] = {{Ease::Linear, 0.5},
                          {Ease::QuintIn, 0.03125},
                          {Ease::StrongOut, 0.96875},
                          {Ease::ExpoInOut, 0.5},
                          {Ease::BackOut, 1.0876975}};
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(ease(c.ease, 0), 0);
        EXPECT_DOUBLE_EQ(ease(c.ease, 1), 1);
        EXPECT_NEAR(ease(c.ease, 0.5), c.middle, 1e-6);
    }
}

TEST_F(TweenTest, MovesWithTheClockAndCompletesOnceAtTheTarget) {
    Node card = placed("Card", "card", {0, 0});
    int done = 0;
    Pending motion = tween(card, {.x = 300, .alpha = 0.4}, {.duration = 300, .done = [&] { ++done; }});
    EXPECT_EQ(clock.frameSubscribers(), 0);  // nothing moves before the clock turns
    clock.advance(100);
    EXPECT_NEAR(card.x(), 100, 1e-6);
    EXPECT_NEAR(card.alpha(), 0.8, 1e-6);
    EXPECT_EQ(card.y(), 0);  // not asked for, left alone
    EXPECT_TRUE(motion.active());
    clock.advance(200);
    EXPECT_EQ(card.x(), 300);
    EXPECT_NEAR(card.alpha(), 0.4, 1e-6);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(motion.active());
    EXPECT_EQ(clock.frameSubscribers(), 0);  // at rest again
    clock.advance(1000);
    EXPECT_EQ(done, 1);
}

TEST_F(TweenTest, DroppingTheHandleOrItsScopeStopsTheMotionWhereItIs) {
    Node card = placed("Card", "card", {0, 0});
    bool done = false;
    {
        Pending motion = moveTo(card, {300, 300}, {.duration = 300, .done = [&] { done = true; }});
        clock.advance(100);
    }
    Scope scope(clock);
    scope.hold(scaleTo(card, 3, {.duration = 300, .done = [&] { done = true; }}));
    clock.advance(100);
    scope.clear();
    clock.advance(1000);
    EXPECT_NEAR(card.x(), 100, 1e-6);
    EXPECT_NEAR(card.scaleX(), 1 + 2.0 / 3, 1e-6);
    EXPECT_FALSE(done);
    EXPECT_EQ(clock.frameSubscribers(), 0);
}

TEST_F(TweenTest, ADelayedTweenStartsFromWhereTheNodeIsWhenItStarts) {
    Node card = placed("Card", "card", {0, 0});
    Pending motion = moveTo(card, {100, 0}, {.duration = 200, .delay = 200});
    clock.advance(100);
    card.setX(50);                           // moved meanwhile
    EXPECT_EQ(clock.frameSubscribers(), 0);  // a waiting tween takes no frames
    clock.advance(200);                      // halfway, on a frame
    EXPECT_NEAR(card.x(), 50 + 50 * 0.5, 1e-6);
    clock.advance(100);
    EXPECT_EQ(card.x(), 100);
}

TEST_F(TweenTest, ANodeGoneMidwayIsHarmlessAndCompletionStillComes) {
    int done = 0;
    Pending motion;
    {
        Node card = placed("Card", "card");
        motion = turnTo(card, 180, {.duration = 300, .ease = Ease::BackOut, .done = [&] { ++done; }});
        clock.advance(100);
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    clock.advance(300);
    EXPECT_EQ(done, 1);
}

TEST_F(TweenTest, AFailingCompletionIsReportedNotThrown) {
    std::string heard;
    FailureSink old = setFailureSink([&](const std::string& label, const std::string&) { heard = label; });
    Node card = placed("Card", "card");
    Pending motion = fadeTo(card, 0, {.duration = 50, .done = [] { throw std::runtime_error("oops"); }});
    clock.advance(100);
    setFailureSink(std::move(old));
    EXPECT_EQ(heard, "tween done");
    EXPECT_EQ(card.alpha(), 0);
}

}  // namespace
}  // namespace platform::testing
