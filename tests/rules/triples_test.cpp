#include "table/rules/triples.h"

#include <gtest/gtest.h>

#include "cards.h"

namespace rules {
namespace {

using test::cards;

TEST(Set, KnownGroups) {
    struct Case {
        const char* group;
        int wild;
        bool set;
    };
    const Case cases[] = {
        {"C7 D7 H7", 5, true},           {"C7 D7 C7", 5, false},
        {"C7 D7 H7 S7", 5, true},        {"C7 D7 H7 C7", 5, false},
        {"C7 D7 J15", 5, true},          {"C7 J15 D7 C5", 5, true},
        {"C7 D7 H7 S7 J15 C5", 5, true}, {"C7 C7 J15", 5, false},
        {"C7 J15 C7", 5, false},         {"C7 D7 H8", 5, false},
        {"C7 D8 J15", 5, false},         {"J15 J15 J15", 5, true},
        {"C5 C5 D5", 5, true},           {"C5 D5 H5", 0, true},
        {"C7 J15 J15", 5, false},        {"C7 D7", 5, false},
    };
    const CheckForTriples check;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.group);
        EXPECT_EQ(check.checkTripleSeq(cards(c.group), WildRank(c.wild)), c.set);
    }
}

// Comparing suits only between neighbouring naturals and the first with the last lets a repeated
// suit passed in some orders. A set's naturals must differ in suit, and so five naturals always fail.
TEST(Set, RepeatedSuitFailsInEveryOrder) {
    const CheckForTriples check;
    for (const char* group : {"C7 D7 C7 H7", "C7 D7 C7 H7 S7", "C7 J15 D7 C7 H7", "C7 D7 H7 S7 C7"}) {
        SCOPED_TRACE(group);
        EXPECT_FALSE(check.checkTripleSeq(cards(group), WildRank(5)));
    }
}

}  // namespace
}  // namespace rules
