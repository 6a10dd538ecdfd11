/*
 * Tests the hand band before the deck and the slot, so a point that fits both joins a group.
 */
#include "table/view/hand/drop_zones.h"

namespace table::view {
namespace {
constexpr int kFullHand = 14;
}  // namespace

DropPlace dropDestination(double x, double y, const DropContext& c) {
    using Kind = DropPlace::Kind;
    if (y > kHandBandTop && x >= 0) {
        // With the next anchor at 300, x = 250 still belongs to group g and 251 goes on to the
        // next test.
        for (int g = 0; g < kGroups - 1; ++g)
            if (x <= c.anchors[g + 1] - kZoneLead) return {Kind::IntoGroup, g};
    }
    if (y > c.sixthZoneTop && x > c.anchors[kGroups - 1] - kZoneLead) return {Kind::IntoGroup, kGroups - 1};
    const bool mayLeave = c.cardsInHand == kFullHand && !c.cardThrown;
    if (c.overOpenDeck && mayLeave) return {Kind::Discard, 0};
    if (c.overFinishSlot && mayLeave) return {Kind::Finish, 0};
    return {Kind::Source, 0};
}

}  // namespace table::view
