#include "table/view/seats/seat_places.h"

#include <gtest/gtest.h>

namespace table::view {
namespace {

// Seat number -> position, 0 hidden, as a compact table row.
SeatLayout row(std::initializer_list<std::pair<int, int>> placed) {
    SeatLayout l{};
    for (auto [seat, position] : placed)
        l[seat] = position;
    return l;
}

TEST(SeatPlaces, TheRotatedLayoutPutsTheOwnSeatAtTheBottomAndTheRestInSeatOrder) {
    struct Case {
        std::vector<int> seats;
        int own;
        SeatLayout expected;
    } cases[] = {
        {{2, 3, 5, 6}, 5, row({{5, 1}, {6, 2}, {2, 4}, {3, 6}})},
        {{1, 4, 6}, 4, row({{4, 1}, {6, 3}, {1, 5}})},
        {{1, 2, 3, 4, 5}, 3, row({{3, 1}, {4, 2}, {5, 3}, {1, 4}, {2, 5}})},
        {{1, 2, 3, 4, 5, 6}, 1, row({{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 6}})},
        {{1, 2}, 2, row({{2, 1}, {1, 4}})},
        {{6, 2}, 2, row({{2, 1}, {6, 4}})},
        {{4}, 4, row({})},                      // alone: the home layout serves instead
        {{1, 3}, 5, row({})},                   // the own seat must be listed
        {{1, 9, 3}, 1, row({{1, 1}, {3, 4}})},  // a seat outside the table is no seat
    };
    for (const Case& c : cases)
        EXPECT_EQ(rotatedLayout(c.seats, c.own), c.expected) << "own " << c.own;
}

TEST(SeatPlaces, TheHomeLayoutSeatsEachNumberAtItsOwnPlace) {
    EXPECT_EQ(homeLayout(6), row({{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 6}}));
    EXPECT_EQ(homeLayout(2), row({{1, 1}, {2, 4}}));
}

TEST(SeatPlaces, APositionIsFoundOnlyAtItsExactPlace) {
    EXPECT_EQ(positionAt({828, 1012}), 1);
    EXPECT_EQ(positionAt({85, 361}), 6);
    EXPECT_EQ(positionAt({85, 362}), std::nullopt);
    EXPECT_EQ(positionAt({kOffScreen, 361}), std::nullopt);
}

}  // namespace
}  // namespace table::view
