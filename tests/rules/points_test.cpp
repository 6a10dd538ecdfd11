/*
 * Runs the point counting through tables of hands whose sums can be worked out by eye. Card text
 * goes through cards() into groups, Totalpoints_class turns those into one total per group, and
 * handPoints then adds the totals up, leaving out melds where the flags allow it. shownPoints caps
 * the figure last. Totals and flags are tested apart, so handPoints gets made-up totals here and
 * not real cards.
 */
#include <gtest/gtest.h>

#include <vector>

#include "cards.h"
#include "table/rules/group_points.h"
#include "table/rules/hand_points.h"

namespace rules {
namespace {

using test::cards;

TEST(Points, GroupTotals) {
    struct Case {
        const char* group;
        int wild;
        int total;
    };
    // Ace, king, queen and jack count 10, and jokers and cards of the wild rank count 0: with wild
    // 5, "C5 H5 H9 S2" gives 0 + 0 + 9 + 2 = 11. With wild 0 the five in "H5 J15 H14" keeps its 5.
    // The 140 shows that no cap applies at this stage.
    const Case cases[] = {
        {"H11 H12 H13 H14", 5, 40}, {"H9 C10", 5, 19},
        {"C5 H5 H9 S2", 5, 11},     {"J15 H2", 5, 2},
        {"J15 H2", 0, 2},           {"H14 S14 H13", 14, 10},
        {"H5 J15 H14", 0, 15},      {"", 5, 0},
        {"J15 C5 D5 J15", 5, 0},    {"C10 D10 H10 S10 C11 D11 H11 S11 C12 D12 H12 S12 C13 D13", 5, 140},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.group);
        const std::vector<Card> group = cards(c.group);
        const Group groups[] = {group};
        EXPECT_EQ(Totalpoints_class(groups, WildRank(c.wild)).pointOf(0), c.total);
    }
}

TEST(Points, SixGroupsCountAfreshInEveryObject) {
    const std::vector<std::vector<Card>> hand = {cards("H2"),  cards("H3"), cards("H4 C5"),
                                                 cards("H14"), {},          cards("J15 S9")};
    const std::vector<Group> groups(hand.begin(), hand.end());
    const GroupTotals expected = {2, 3, 4, 10, 0, 9};
    EXPECT_EQ(Totalpoints_class(groups, WildRank(5)).totals(), expected);
    const Totalpoints_class recount(groups, WildRank(5));
    for (int g = 0; g < kHandGroups; ++g)
        EXPECT_EQ(recount.pointOf(g), expected[g]);
    // A hand of fewer groups than six must be accepted too.
    EXPECT_EQ(Totalpoints_class(std::span(groups).first(2), WildRank(5)).totals(), (GroupTotals{2, 3}));
}

TEST(Points, HandPointsLeaveOutMeldsOnlyOnceAPureSequenceIsThere) {
    const MeldFlags pure{.pure = true}, impure{.impure = true}, set{.set = true}, both{true, true, false},
        none;
    struct Case {
        const char* what;
        HandMelds melds;
        int points;
    };
    // Powers of two make each sum tell which groups were counted: 58 is 63 - 1 - 4, so groups 0
    // and 2 were left out.
    const GroupTotals totals = {1, 2, 4, 8, 16, 32};
    const Case cases[] = {
        {"nothing", {}, 63},
        {"no pure", {impure, impure, set, none, none, none}, 63},
        {"one pure, a set", {pure, set, none, none, none, none}, 62},
        {"pure and impure, a set", {pure, impure, set, none, none, none}, 56},
        {"two pure, two sets", {pure, pure, set, set, none, none}, 48},
        {"one group both pure and impure, a set", {both, set, none, none, none, none}, 62},
        {"impure before pure", {impure, none, pure, none, none, none}, 58},
        {"all melds", {pure, impure, set, set, impure, set}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(handPoints(totals, c.melds), c.points);
    }
}

TEST(Points, ShownPointsStopAtEighty) {
    const std::pair<int, int> cases[] = {{0, 0}, {79, 79}, {80, 80}, {81, 80}, {140, 80}};
    for (const auto& [points, shown] : cases)
        EXPECT_EQ(shownPoints(points), shown) << points;
}

}  // namespace
}  // namespace rules
