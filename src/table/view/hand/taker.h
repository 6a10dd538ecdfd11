#pragma once
// Taking the chosen card out of the hand, for a discard or a finish by button: the card chosen when the
// button was pressed leaves its group at once, if the hand still holds it, and nothing else does.

#include <optional>

#include "table/view/hand/hand.h"

namespace table::view {

struct Taken {
    HandCard card;
    // The group (0 to 5) the card left; it may now be empty, until the next regroup closes it up.
    int fromGroup = 0;
};

// The card a button acts on: the only selected card, or none when no card or several are selected.
std::optional<CardKey> chosenCard(const Hand& hand);

// Takes `chosen` out of its group and out of the selection. Nothing when no card was chosen or the hand
// no longer holds it (a time-out or a reset took it meanwhile).
std::optional<Taken> takeChosen(Hand& hand, std::optional<CardKey> chosen);

}  // namespace table::view
