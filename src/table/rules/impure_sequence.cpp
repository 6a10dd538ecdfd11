#include "table/rules/impure_sequence.h"

#include <algorithm>

namespace rules {
namespace {

constexpr int kHighestLowNatural = 10;
constexpr int kWidestGap = 12;

// The ace read low: visiting each position once, over the list as it changes, a natural r from 2 to
// 10 that the jokers could reach from a low ace (at least r - 2 of them) turns the first ace into a 1,
// moved to the end. An entry that moves into the visited position is skipped.
std::vector<int> readAceLow(std::vector<int> ranks, int jokers) {
    for (std::size_t i = 0; i < ranks.size(); ++i) {
        const int r = ranks[i];
        if (r < 2 || r > kHighestLowNatural || jokers < r - 2) continue;
        const auto ace = std::ranges::find(ranks, kAce);
        if (ace == ranks.end()) continue;
        ranks.erase(ace);
        ranks.push_back(kLowAce);
    }
    return ranks;
}

// Whether the jokers bridge every neighbouring pair of the sorted ranks, spent from the left; a repeated
// rank or a gap the remaining jokers cannot fill leaves its pair unbridged.
bool jokersBridge(std::vector<int> ranks, int jokers) {
    std::ranges::sort(ranks);
    int spare = jokers;
    for (std::size_t i = 1; i < ranks.size(); ++i) {
        const int gap = ranks[i] - ranks[i - 1];
        if (gap == 1) continue;
        if (gap < 2 || gap > kWidestGap || spare < gap - 1) return false;
        spare -= gap - 1;
    }
    return true;
}

}  // namespace

bool CheckForValidImpureSeq::checkImpureSeq(Group group, WildRank wild) const {
    if (group.size() < kMinMeldCards) return false;
    const Naturals naturals = splitNaturals(group, wild);
    if (naturals.jokers == 0 || naturals.ranks.empty()) return false;
    const Suit suit = naturals.suits.front();
    if (!std::ranges::all_of(naturals.suits, [suit](Suit s) { return s == suit; })) return false;
    // Reading the ace low as soon as the jokers could reach a low natural alone would refuse runs that
    // hold with the ace high; both readings are tried.
    return jokersBridge(naturals.ranks, naturals.jokers) ||
           jokersBridge(readAceLow(naturals.ranks, naturals.jokers), naturals.jokers);
}

}  // namespace rules
