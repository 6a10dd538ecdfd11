/*
 * Checks which groups pass as a sequence completed by jokers, given a wild rank. One table mixes
 * groups that pass and groups that fail; the second keeps to aces that must be read high.
 */
#include "table/rules/impure_sequence.h"

#include <gtest/gtest.h>

#include "cards.h"

namespace rules {
namespace {

using test::cards;

TEST(ImpureSequence, KnownGroups) {
    struct Case {
        const char* group;
        int wild;
        bool impure;
    };
    // With wild 5, "H14 H4 C5 J15" passes because the ace counts as 1 and two jokers fill 2 and 3;
    // without C5 one place stays empty. A wild card may stand in its own place, as in "H4 H5 H6",
    // but with wild 0 that group holds no joker and fails. Runs don't wrap from ace to 2, and
    // jokers alone are no sequence.
    const Case cases[] = {
        {"H4 H6 J15", 5, true},
        {"H4 C5 H6", 5, true},
        {"H4 H5 H6", 5, true},
        {"H14 H2 J15", 5, true},
        {"H14 H3 J15", 5, true},
        {"H14 H4 C5 J15", 5, true},
        {"H14 H4 J15", 5, false},
        {"H12 H13 H14 J15", 5, true},
        {"H10 H14 J15 J15 J15", 5, true},
        {"H10 H14 J15 J15 J15 J15 J15 J15 J15 J15", 5, true},
        {"H8 H13 H14 J15 J15 J15 J15", 5, true},
        {"H8 H13 H14 J15 J15 J15 J15 J15", 5, true},
        {"H13 H14 H2 J15", 5, false},
        {"H9 C5 J15", 5, true},
        {"J15 J15 J15", 5, false},
        {"C5 D5 H5", 5, false},
        {"H4 S6 J15", 5, false},
        {"H6 H6 J15", 5, false},
        {"H4 J15", 5, false},
        {"H4 H5 H6", 0, false},
        {"H2 H3 H4 H5 H6 H7 H8 H9 H10 H11 H12 H13 H14", 5, true},
        {"H2 H3 H4 H5 H6 H7 H8 H9 H10 H11 H12 H13 H14", 0, false},
        {"H2 H3 H4 H5 H6 H7 H8 H9 H10 H11 H12 H13 H14 J15", 5, true},
        {"H2 H3 S14", 14, true},
    };
    const CheckForValidImpureSeq check;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.group);
        EXPECT_EQ(check.checkImpureSeq(cards(c.group), WildRank(c.wild)), c.impure);
    }
}

// Reading the ace low as soon as the jokers could reach a low natural would refuse these runs,
// which hold with the ace high.
TEST(ImpureSequence, AceReadHighWhereReadingItLowWouldRefuseTheRun) {
    struct Case {
        const char* group;
        int wild;
    };
    // In "H7 H9 H14" with five jokers, a low ace would spend all five on 2 to 6 and leave 8 empty.
    // Read high, the ace needs 8 and 10 to 13, exactly five.
    const Case cases[] = {
        {"H8 H13 H14 J15 J15 J15 J15 J15 J15", 5},
        {"H7 H9 H14 J15 J15 J15 J15 J15", 5},
        {"H3 H4 H5 H6 H7 H8 H9 H10 H11 H12 H13 H14", 7},
    };
    const CheckForValidImpureSeq check;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.group);
        EXPECT_TRUE(check.checkImpureSeq(cards(c.group), WildRank(c.wild)));
    }
}

}  // namespace
}  // namespace rules
