#include "table/rules/triples.h"

#include <algorithm>

namespace rules {
namespace {

// Whether no suit is repeated. Comparing only neighbours and the first with the last would let
// a repeated suit through depending on order; a set's naturals must all differ in suit.
bool distinctSuits(const std::vector<Suit>& suits) {
    for (auto it = suits.begin(); it != suits.end(); ++it) {
        if (std::find(std::next(it), suits.end(), *it) != suits.end()) return false;
    }
    return true;
}

}  // namespace

bool CheckForTriples::checkTripleSeq(Group group, WildRank wild) const {
    if (group.size() < kMinMeldCards) return false;
    const Naturals naturals = splitNaturals(group, wild);
    if (naturals.ranks.empty()) return true;
    // A lone natural is both the first and the last, so it clashes with itself.
    if (naturals.ranks.size() == 1) return false;
    const int rank = naturals.ranks.front();
    return std::ranges::all_of(naturals.ranks, [rank](int r) { return r == rank; }) &&
           distinctSuits(naturals.suits);
}

}  // namespace rules
