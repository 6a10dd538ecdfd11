/*
 * Works out the hand's points from group totals and meld flags, with the cap applied separately.
 */
#include "table/rules/hand_points.h"

#include <algorithm>
#include <numeric>

namespace rules {

int handPoints(const GroupTotals& totals, const HandMelds& melds) {
    const bool anyPure = std::ranges::any_of(melds, [](MeldFlags m) { return m.pure; });
    const auto sequences = std::ranges::count_if(melds, [](MeldFlags m) { return m.sequence(); });
    int points = std::accumulate(totals.begin(), totals.end(), 0);
    if (!anyPure) return points;
    for (int g = 0; g < kHandGroups; ++g) {
        // Totals 12, 9, 24, 7 as pure, impure, set, none: 52 - 12 - 9 - 24 = 7.
        const bool takenOff = melds[g].sequence() || (sequences >= 2 && melds[g].set);
        if (takenOff) points -= totals[g];
    }
    return points;
}

int shownPoints(int points) {
    return std::min(points, kShownPointsCap);
}

}  // namespace rules
