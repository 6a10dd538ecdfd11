#include "table/rules/pure_sequence.h"

#include <algorithm>
#include <vector>

namespace rules {
namespace {

constexpr std::size_t kWholeSuit = kRanksPerSuit;

// Whether a rank is among the ranks.
bool holds(const std::vector<int>& ranks, int rank) {
    return std::ranges::find(ranks, rank) != ranks.end();
}

// Whether the ace of the sorted ranks is read low, before the 2: with a 2 and a 3, no king, and not
// exactly a whole suit of entries.
bool acePrecedesTwo(const std::vector<int>& ranks) {
    return holds(ranks, kAce) && holds(ranks, 2) && holds(ranks, 3) && !holds(ranks, kKing) &&
           ranks.size() != kWholeSuit;
}

}  // namespace

bool CheckForValidPureSeq::checkPureSeq(Group group) const {
    if (group.size() < kMinMeldCards) return false;
    const Suit suit = group.front().suit();
    std::vector<int> ranks;
    for (const Card card : group) {
        if (card.suit() == suit) ranks.push_back(card.rank());
    }
    std::ranges::sort(ranks);
    std::size_t steps = 0;
    for (std::size_t i = 1; i < ranks.size(); ++i) {
        if (ranks[i] - ranks[i - 1] == 1) ++steps;
    }
    if (acePrecedesTwo(ranks)) ++steps;
    // Cards of another suit are not collected but still count in the group's size.
    return steps == group.size() - 1;
}

}  // namespace rules
