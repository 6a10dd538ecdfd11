/*
 * Pins which cards count as jokers and how a card is shown. The cut card gives the wild rank, the
 * wild rank decides isJoker and, together with a badge rule, the badge on a face. The rule in turn
 * follows from the kind of game, which the last test covers.
 */
#include "table/rules/face.h"

#include <gtest/gtest.h>

#include "table/rules/wild.h"

namespace rules {
namespace {

// Names the bare bool that both rule functions take, so the calls below can be read.
constexpr bool kTournament = true;

TEST(WildRank, ComesFromTheCutCardAndAPrintedJokerMakesAcesWild) {
    // Code 47 is 39 + 8, the ten of spades, so tens are wild. Code 52, the printed joker, gives 14
    // just as the aces 12 and 51 do.
    const std::pair<int, int> cases[] = {{0, 2}, {12, 14}, {13, 2}, {31, 7}, {47, 10}, {51, 14}, {52, 14}};
    for (const auto& [code, rank] : cases) {
        SCOPED_TRACE(code);
        EXPECT_EQ(wildRankOfCut(*Card::fromCode(code)), WildRank(rank));
    }
    EXPECT_FALSE(WildRank().known());
    EXPECT_EQ(WildRank(), WildRank(0));
}

TEST(WildRank, JokersAreWildRankCardsOfAnySuitAndThePrintedJoker) {
    struct Case {
        const char* name;
        int wild;
        bool joker;
    };
    // With no wild rank, given as 0, the printed joker is still a joker and nothing else is.
    const Case cases[] = {
        {"C9", 9, true},   {"S9", 9, true},  {"C10", 9, false}, {"J15", 9, true},
        {"H14", 14, true}, {"J15", 0, true}, {"C2", 0, false},  {"H14", 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(isJoker(*Card::fromName(c.name), WildRank(c.wild)), c.joker);
    }
}

TEST(Face, BadgeGoesOnWildRankCardsOnlyUnderARuleThatAllowsIt) {
    const BadgeRule on = BadgeRule::OnWildRank;
    struct Case {
        int code;
        int wild;
        BadgeRule rule;
        bool badge;
    };
    // Being a joker is not enough for a badge: the printed joker, code 52, goes without one even
    // when aces are wild. Code 33 is 26 + 7, the nine of hearts, and gets it under wild 9.
    const Case cases[] = {
        {7, 9, on, true},   {33, 9, on, true},  {8, 9, on, false},  {12, 14, on, true},
        {25, 14, on, true}, {38, 14, on, true}, {51, 14, on, true}, {52, 14, on, false},
        {52, 0, on, false}, {7, 0, on, false},  {0, 0, on, false},  {7, 9, BadgeRule::Never, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        const Face face = faceFor(Card::fromCode(c.code), WildRank(c.wild), c.rule);
        // The wild rank and the rule change the badge alone; the state stays the code plus 2.
        EXPECT_EQ(face.state, c.code + 2);
        EXPECT_EQ(face.card, Card::fromCode(c.code));
        EXPECT_EQ(face.badge, c.badge);
    }
}

TEST(Face, NoCardShowsTheBackWithoutNameOrBadge) {
    // 53 is one past the last code, so faceFor is handed an empty optional and must cope with it.
    const Face back = faceFor(Card::fromWire("53"), WildRank(9), BadgeRule::OnWildRank);
    EXPECT_EQ(back.state, kCardBackState);
    EXPECT_FALSE(back.card);
    EXPECT_FALSE(back.badge);
    EXPECT_EQ(faceFor(Card::fromWire("junk"), WildRank(), BadgeRule::OnWildRank), back);
}

TEST(Face, TournamentBadgesNeedPlayMoneyAndItsHandBuildersPutNone) {
    // The second argument matters only in a tournament: "R" stops the badge there but not
    // elsewhere. Hand builders take no such argument, so the flag alone decides.
    EXPECT_EQ(conversionBadgeRule(kTournament, "R"), BadgeRule::Never);
    EXPECT_EQ(conversionBadgeRule(kTournament, "P"), BadgeRule::OnWildRank);
    EXPECT_EQ(conversionBadgeRule(!kTournament, "R"), BadgeRule::OnWildRank);
    EXPECT_EQ(handBuilderBadgeRule(kTournament), BadgeRule::Never);
    EXPECT_EQ(handBuilderBadgeRule(!kTournament), BadgeRule::OnWildRank);
}

}  // namespace
}  // namespace rules
