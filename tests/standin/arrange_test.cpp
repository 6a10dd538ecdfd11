// The server's judgement of a show and the bots' search for melds, on hands whose answers are known.
#include <gtest/gtest.h>

#include "game/arrange.h"
#include "game/judge.h"

namespace standin::game {
namespace {

// Codes: clubs 0-12, diamonds 13-25, hearts 26-38, spades 39-51 (2 to ace); 52 the printed joker.
struct ShowCase {
    const char* name;
    Groups groups;
    int wildCut;  // the cut card
    bool valid;
    int points;
};

TEST(JudgeTest, ShowsAreJudgedByTheMeldRules) {
    const ShowCase cases[] = {
        {"two pure runs and two sets", {{0, 1, 2}, {13, 14, 15, 16}, {5, 18, 31}, {8, 21, 47}}, 30, true, 0},
        {"a joker completes an impure run",
         {{0, 1, 2}, {13, 14, 52, 16}, {5, 18, 31}, {8, 21, 47}},
         30,
         true,
         0},
        {"no pure run: every card counts",
         {{0, 1, 52}, {13, 14, 52, 16}, {5, 18, 31}, {8, 21, 47}},
         30,
         false,
         66},
        {"one sequence only: the sets count, the wild sixes don't",
         {{0, 1, 2}, {4, 17, 30}, {5, 18, 31}, {8, 21, 47, 34}},
         30,
         false,
         61},
        {"twelve cards", {{0, 1, 2}, {13, 14, 15}, {5, 18, 31}, {8, 21, 47}}, 30, false, 0},
        {"a stray card", {{0, 1, 2}, {13, 14, 15}, {5, 18, 31}, {8, 21, 47}, {12}}, 30, false, 10},
    };
    for (const ShowCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(isValidShow(c.groups, wildOfCut(c.wildCut)), c.valid);
        EXPECT_EQ(pointsOf(c.groups, wildOfCut(c.wildCut)), c.points);
    }
}

TEST(ArrangeTest, FindsTheMeldsOfAJumbledHand) {
    // Two pure runs, the sevens, and the tens with the wild nine of diamonds (cut: the nine of clubs).
    const Cards hand{47, 2, 13, 1, 15, 34, 0, 5, 18, 14, 31, 20, 8};
    const Arrangement a = bestArrangement(hand, wildOfCut(7));
    EXPECT_TRUE(a.complete);
    EXPECT_EQ(a.points, 0);
    EXPECT_TRUE(a.leftovers.empty());
    EXPECT_TRUE(sameCards(flatten(a.groups), hand));
}

TEST(ArrangeTest, LeavesTheHighestCardsOutsideTheMeldsLast) {
    // A pure run of clubs and nothing else that fits: the ace of spades is the loosest card.
    const Cards hand{0, 1, 2, 51, 16, 30, 44, 9, 23, 37, 6, 19, 32};
    const Arrangement a = bestArrangement(hand, wildOfCut(10));
    EXPECT_FALSE(a.complete);
    ASSERT_FALSE(a.leftovers.empty());
    EXPECT_EQ(a.points, pointsOf(a.groups, wildOfCut(10)));
    EXPECT_EQ(cardValue(a.leftovers.front(), wildOfCut(10)), 10);
}

}  // namespace
}  // namespace standin::game
