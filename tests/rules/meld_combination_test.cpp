// How the three checks answer together.

#include <gtest/gtest.h>

#include <vector>

#include "table/rules/impure_sequence.h"
#include "table/rules/pure_sequence.h"
#include "table/rules/triples.h"

namespace rules {
namespace {

TEST(Melds, NoThreeCardGroupIsBothASetAndASequence) {
    const CheckForValidPureSeq pure;
    const CheckForValidImpureSeq impure;
    const CheckForTriples set;
    // No wild rank, a middle rank, and the ace, whose two readings make it the special case.
    for (const int wild : {0, 5, 14}) {
        // Every ordered triple is tried, so the answer can't hang on card order, and repeated
        // cards are covered too.
        for (int a = 0; a < kCardCodes; ++a) {
            for (int b = 0; b < kCardCodes; ++b) {
                for (int c = 0; c < kCardCodes; ++c) {
                    const Card group[] = {*Card::fromCode(a), *Card::fromCode(b), *Card::fromCode(c)};
                    const bool sequence =
                        pure.checkPureSeq(group) || impure.checkImpureSeq(group, WildRank(wild));
                    // Asserts only on a clash, which keeps the many thousand passing groups cheap;
                    // FAIL then leaves the test at the first one.
                    if (sequence && set.checkTripleSeq(group, WildRank(wild))) {
                        FAIL() << group[0].name() << " " << group[1].name() << " " << group[2].name();
                    }
                }
            }
        }
    }
}

// Every run of hearts of three or more cards, the ace read low (from 1) or high; a whole suit is 2 to ace.
std::vector<std::vector<Card>> heartRuns() {
    std::vector<std::vector<Card>> runs;
    for (int low = kLowAce; low <= kQueen; ++low) {
        // Starting at low + 2 gives at least three cards. The second bound stops a run from 1 to
        // 14, which would hold the ace at both ends.
        for (int high = low + 2; high <= kAce && high - low < kRanksPerSuit; ++high) {
            std::vector<Card>& run = runs.emplace_back();
            for (int rank = low; rank <= high; ++rank) {
                // fromSuitRank refuses the low ace, so rank 1 is built as 14: the run from 1 to 3
                // is H14 H2 H3.
                run.push_back(*Card::fromSuitRank(Suit::Hearts, rank == kLowAce ? kAce : rank));
            }
        }
    }
    return runs;
}

TEST(Melds, EveryPureSequenceWithAWildRankCardIsImpureToo) {
    const CheckForValidPureSeq pure;
    const CheckForValidImpureSeq impure;
    for (const std::vector<Card>& run : heartRuns()) {
        SCOPED_TRACE(std::string(run.front().name()) + " to " + std::string(run.back().name()));
        ASSERT_TRUE(pure.checkPureSeq(run));
        // Each card in turn becomes the joker standing in its own place. In H14 H2 H3 with wild
        // 14, the ace is the joker beside 2 and 3.
        for (const Card card : run) {
            EXPECT_TRUE(impure.checkImpureSeq(run, WildRank(card.rank()))) << "wild " << card.rank();
        }
    }
}

}  // namespace
}  // namespace rules
