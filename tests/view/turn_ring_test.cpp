#include <gtest/gtest.h>

#include <cmath>

#include "table/view/seats/turn_clock.h"

namespace table::view {
namespace {

TEST(TurnRing, TheSectorRunsCounterClockwiseFromThreeOClockAndStaysWithinOneTurn) {
    struct Case {
        double degrees;
        int points;  // outer arc and inner arc, one point a whole degree each
    } cases[] = {{360, 2 * 361}, {90, 2 * 91}, {1, 4}, {0.5, 0}, {-1, 0}, {400, 2 * 361}, {NAN, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(ringSector(c.degrees, 60, 50).size(), c.points) << c.degrees;
    const auto quarter = ringSector(90, 60, 50);
    EXPECT_NEAR(quarter.front().x(), 60, 1e-9);  // 3 o'clock
    EXPECT_NEAR(quarter.at(90).y(), -60, 1e-9);  // 12 o'clock, above the centre on screen
}

}  // namespace
}  // namespace table::view
