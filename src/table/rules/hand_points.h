#pragma once
// The hand's points: the group totals less the melds that count (`completePoints`).

#include <array>

#include "table/rules/group_points.h"

namespace rules {

// The answers of the three meld checks for one group.
struct MeldFlags {
    bool pure = false;
    bool impure = false;
    bool set = false;

    bool sequence() const { return pure || impure; }
};
using HandMelds = std::array<MeldFlags, kHandGroups>;

// The shown points never exceed this.
inline constexpr int kShownPointsCap = 80;

// The sum of the group totals; with at least one pure sequence the sequences are taken off, and with at
// least two sequences the sets too. Each group is taken off at most once.
int handPoints(const GroupTotals& totals, const HandMelds& melds);

// The points the hand shows and declares: the hand's points capped at 80.
int shownPoints(int points);

}  // namespace rules
