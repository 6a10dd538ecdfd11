#pragma once
// The card points of each group of the hand.

#include <array>
#include <span>

#include "table/rules/card.h"
#include "table/rules/wild.h"

namespace rules {

inline constexpr int kHandGroups = 6;
using GroupTotals = std::array<int, kHandGroups>;

// The points of one card: 0 for a joker wherever it lies, 10 for a jack, queen, king or ace, else the rank.
int cardPoints(Card card, WildRank wild);

// The points of each of the hand's six groups, counted once when the object is made: a recount is a new
// object, so totals are never stale and never added twice.
class Totalpoints_class {
  public:
    // Counts the groups in order; a hand has at most six, and a missing or empty group totals 0.
    Totalpoints_class(std::span<const Group> groups, WildRank wild);

    // The total of one group, 0 to 5 (`pointOffirst` is group 0).
    int pointOf(int group) const;
    const GroupTotals& totals() const { return totals_; }

  private:
    GroupTotals totals_{};
};

}  // namespace rules
