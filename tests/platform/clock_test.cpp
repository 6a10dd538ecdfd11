/*
 * Checks the order, cancelling and frame rate of the clock's callbacks, and the Timer and Scope
 * built on it. The clock runs in Manual mode, where time moves when a test calls advance() or
 * advanceFrame(), so exact times and counts can be expected without waiting. Delays and frame
 * subscriptions live as long as the handle they return, so the tests keep each handle in a
 * variable for as long as its callback should run.
 */
#include "platform/clock.h"

#include <gtest/gtest.h>

#include <vector>

namespace platform {
namespace {

TEST(Clock, RunsDelaysInTimeOrderAndCreationOrderAtOneTime) {
    Clock clock(Clock::Mode::Manual);
    std::vector<int> order;
    auto a = clock.after(20, [&] { order.push_back(2); });
    auto b = clock.after(10, [&] { order.push_back(1); });
    auto c = clock.after(20, [&] { order.push_back(3); });
    // Time 19 is one short of the two delays at 20, so just the one at 10 has run; one more
    // millisecond runs both in the order they were made.
    clock.advance(19);
    EXPECT_EQ(order, (std::vector<int>{1}));
    clock.advance(1);
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
    EXPECT_FALSE(a.active());
}

TEST(Clock, CancelledAndDroppedHandlesNeverRun) {
    Clock clock(Clock::Mode::Manual);
    int runs = 0;
    {
        // The handle goes out of scope at the brace, and that alone cancels the delay.
        auto dropped = clock.after(5, [&] { ++runs; });
    }
    auto kept = clock.after(5, [&] { ++runs; });
    kept.cancel();
    clock.advance(100);
    EXPECT_EQ(runs, 0);
}

TEST(Clock, FramesComeThirtyTimesASecondOnlyWhileSubscribed) {
    Clock clock(Clock::Mode::Manual);
    int frames = 0;
    auto sub = clock.everyFrame([&] { ++frames; });
    clock.advance(1000);
    EXPECT_EQ(frames, 30);
    EXPECT_EQ(clock.frameSubscribers(), 1);
    sub.cancel();
    clock.advance(1000);
    EXPECT_EQ(frames, 30);
    EXPECT_EQ(clock.frameSubscribers(), 0);
}

TEST(Clock, NextFrameNeverRunsInsideTheCall) {
    Clock clock(Clock::Mode::Manual);
    int runs = 0;
    // Declared outside the callback so that the inner handle outlives it; a local one would be
    // dropped and cancel its own call.
    Pending inner;
    auto outer = clock.nextFrame([&] { inner = clock.nextFrame([&] { ++runs; }); });
    clock.advanceFrame();
    EXPECT_EQ(runs, 0);
    clock.advanceFrame();
    EXPECT_EQ(runs, 1);
}

TEST(Timer, StartKeepsPhaseWhileRunningAndResetZeroesCount) {
    Clock clock(Clock::Mode::Manual);
    std::vector<Millis> ticks;
    Timer timer(clock, 1000, [&] { ticks.push_back(clock.now()); });
    timer.start();
    clock.advance(600);
    timer.start();  // no effect: the timer keeps its phase
    // Time is now 2100. Keeping the phase gives ticks at 1000 and 2000; a restart at 600 would
    // have given a single one at 1600.
    clock.advance(1500);
    EXPECT_EQ(ticks, (std::vector<Millis>{1000, 2000}));
    EXPECT_EQ(timer.currentCount(), 2);
    timer.reset();
    EXPECT_FALSE(timer.running());
    EXPECT_EQ(timer.currentCount(), 0);
    clock.advance(5000);
    EXPECT_EQ(ticks.size(), 2u);
}

TEST(Timer, ATickMayStopItsOwnTimer) {
    Clock clock(Clock::Mode::Manual);
    int ticks = 0;
    // The callback reaches the timer through this pointer, which must be set before the clock
    // first advances.
    Timer* self = nullptr;
    Timer timer(clock, 100, [&] {
        if (++ticks == 3) self->stop();
    });
    self = &timer;
    timer.start();
    // Room for ten ticks in one advance, so the stop at the third must take effect within it.
    clock.advance(1000);
    EXPECT_EQ(ticks, 3);
}

TEST(Scope, ClearCancelsEverythingItHolds) {
    Clock clock(Clock::Mode::Manual);
    int runs = 0;
    Scope scope(clock);
    // The scope keeps the handles itself, so nothing has to be stored here for the calls to stay
    // pending.
    scope.after(10, [&] { ++runs; });
    scope.nextFrame([&] { ++runs; });
    EXPECT_EQ(scope.size(), 2);
    scope.clear();
    clock.advance(100);
    EXPECT_EQ(runs, 0);
}

}  // namespace
}  // namespace platform
