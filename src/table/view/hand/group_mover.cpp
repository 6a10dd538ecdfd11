/*
 * Picks a target group, lifts the selected cards out and inserts a card by position, editing only
 * the hand's data and never the display.
 */
#include "table/view/hand/group_mover.h"

#include <algorithm>

namespace table::view {

int gatherTarget(const Hand& hand) {
    for (int g = 0; g < kGroups - 1; ++g)
        if (hand.groups[g].empty()) return g;
    return kGroups - 1;
}

std::vector<HandCard> takeSelection(Hand& hand) {
    // A copy, because hand.remove() also erases the key from the selection itself.
    const std::vector<CardKey> chosen = hand.selection;
    std::vector<HandCard> taken;
    for (CardKey key : chosen) {
        const HandCard* card = hand.card(key);
        if (!card) continue;
        taken.push_back(*card);
        hand.remove(key);
    }
    return taken;
}

void insertByX(Group& group, const HandCard& card, double x, const std::function<double(CardKey)>& xOf) {
    // A card standing exactly at `x` stays before the inserted one.
    const auto at =
        std::find_if(group.begin(), group.end(), [&](const HandCard& c) { return xOf(c.key) > x; });
    group.insert(at, card);
}

}  // namespace table::view
