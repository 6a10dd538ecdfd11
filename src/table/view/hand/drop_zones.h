#pragma once
// Where a card dragged out of the hand goes when it is let go: a group by its place on the hand band,
// the open deck as a discard, the finish slot as an offer to finish, or back to its own group.

#include <array>

#include "table/view/hand/hand.h"

namespace table::view {

// Below this y lies the hand band.
inline constexpr double kHandBandTop = 560;
// A group's zone starts this far left of its anchor.
inline constexpr double kZoneLead = 50;

struct DropPlace {
    enum class Kind { IntoGroup, Discard, Finish, Source } kind = Kind::Source;
    int group = 0;  // 0 to 5 for Kind::IntoGroup
    bool operator==(const DropPlace&) const = default;
};

struct DropContext {
    std::array<double, kGroups> anchors{};
    // The sixth group's zone starts higher at some tables.
    double sixthZoneTop = kHandBandTop;
    bool overOpenDeck = false;
    bool overFinishSlot = false;
    int cardsInHand = 0;
    bool cardThrown = false;
};

// The destination of a card released with its origin at (x, y).
DropPlace dropDestination(double x, double y, const DropContext& c);

}  // namespace table::view
