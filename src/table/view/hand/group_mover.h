#pragma once
// Gathering the selected cards into one group (the Group button), and placing a moved card among a
// group's cards by where it was let go, for the tables that order a group by position.

#include <functional>
#include <vector>

#include "table/view/hand/hand.h"

namespace table::view {

// The group the selection gathers into: the first empty one of groups 1 to 5, else group 6 (0-based).
int gatherTarget(const Hand& hand);

// Takes every selected card out of its group, in the order the cards were selected. A card listed twice
// is taken once; one the hand no longer holds is skipped. The emptied groups wait for the regroup.
std::vector<HandCard> takeSelection(Hand& hand);

// Puts `card` into `group` before the first card that stands right of `x`; `xOf` tells where a card of
// the group stands now.
void insertByX(Group& group, const HandCard& card, double x, const std::function<double(CardKey)>& xOf);

}  // namespace table::view
