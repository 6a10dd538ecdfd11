/*
 * Feeds groups of cards to checkPureSeq and compares its verdict with the table, with one const
 * checker serving every case.
 */
#include "table/rules/pure_sequence.h"

#include <gtest/gtest.h>

#include "cards.h"

namespace rules {
namespace {

using test::cards;

TEST(PureSequence, KnownGroups) {
    struct Case {
        const char* group;
        bool pure;
    };
    // An ace may sit below the two or above the king, but a run can't pass through it, so 13, 14,
    // 2 fails. Cards may come in any order. A repeated rank, a second suit, a printed joker or
    // fewer than three cards fails the group.
    const Case cases[] = {
        {"H14 H2 H3", true},
        {"H12 H13 H14", true},
        {"H13 H14 H2", false},
        {"H14 H2 H3 H4", true},
        {"H6 H4 H5", true},
        {"H2 H3 H4 H5 H6 H7 H8 H9 H10 H11 H12 H13 H14", true},
        {"H9 H14 H2 H3 H4 H5 H6 H7 H8 H10 H11 H12 H13", true},
        {"H4 H5 H6", true},  // a wild 5 counts as itself here
        {"H5 H5 H6", false},
        {"H4 S5 H6", false},
        {"S4 H5 H6", false},
        {"H14 H2 H3 S5", false},
        {"H14 H2 H3 H13", false},
        {"H4 H5 H6 J15", false},
        {"J15 H4 H5", false},
        {"H4 J15 H5 H6", false},
        {"H4 H5", false},
        {"", false},
    };
    const CheckForValidPureSeq check;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.group);
        EXPECT_EQ(check.checkPureSeq(cards(c.group)), c.pure);
    }
}

}  // namespace
}  // namespace rules
