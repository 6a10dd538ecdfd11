/*
 * Finds the single selected card and takes it from the hand, copying the card and its group number
 * before the removal so the caller receives both.
 */
#include "table/view/hand/taker.h"

namespace table::view {

std::optional<CardKey> chosenCard(const Hand& hand) {
    if (hand.selection.size() != 1) return std::nullopt;
    return hand.selection.front();
}

std::optional<Taken> takeChosen(Hand& hand, std::optional<CardKey> chosen) {
    if (!chosen) return std::nullopt;
    const auto at = hand.find(*chosen);
    if (!at) return std::nullopt;
    Taken taken{hand.groups[at->group][at->index], at->group};
    hand.remove(*chosen);
    return taken;
}

}  // namespace table::view
