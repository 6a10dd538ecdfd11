/*
 * Adds up card points per group at construction; jokers are tested before rank, so a king of the
 * wild rank counts 0, not 10.
 */
#include "table/rules/group_points.h"

#include <cassert>

namespace rules {
namespace {
constexpr int kCourtPoints = 10;
}

int cardPoints(Card card, WildRank wild) {
    if (isJoker(card, wild)) return 0;
    return card.rank() >= kJack ? kCourtPoints : card.rank();
}

Totalpoints_class::Totalpoints_class(std::span<const Group> groups, WildRank wild) {
    assert(groups.size() <= totals_.size());
    // The second bound keeps groups beyond the sixth out where assert is compiled out.
    for (std::size_t g = 0; g < groups.size() && g < totals_.size(); ++g) {
        for (const Card card : groups[g])
            totals_[g] += cardPoints(card, wild);
    }
}

int Totalpoints_class::pointOf(int group) const {
    assert(group >= 0 && group < kHandGroups);
    if (group < 0 || group >= kHandGroups) return 0;
    return totals_[group];
}

}  // namespace rules
