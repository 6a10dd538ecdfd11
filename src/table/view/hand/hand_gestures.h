#pragma once
// Touching the hand: a press lifts a card, which follows the finger; letting go at the same x is a tap
// that toggles the card's selection, anywhere else a drag that moves the card into a group, onto the
// open deck as a discard or onto the finish slot. One card at a time; a clear or reset of the table ends
// the gesture.

#include <functional>
#include <map>
#include <optional>

#include "platform/display.h"
#include "table/view/hand/drop_zones.h"
#include "table/view/hand/hand_view.h"
#include "table/view/screen/guarded_step.h"
#include "table/view/view_state.h"
#include "table/view/view_variant.h"

namespace table::view {

class HandGestures {
  public:
    struct Hooks {
        // The regroup pass after a drag.
        std::function<void()> regroup;
        // The card let go on the open deck with a full hand: the player's discard.
        std::function<void(const HandCard&)> discard;
        // The card let go on the finish slot with a full hand: the offer to finish.
        std::function<void(const HandCard&, int fromGroup)> offerFinish;
        // The selection changed: the discard, finish and group buttons follow it.
        std::function<void()> selectionChanged;
    };

    HandGestures(const ViewVariant& variant, platform::Display& display, platform::NodeRef layout,
                 ViewState& state, HandView& view, Hooks hooks, Report report);

    void EnablePlayingCardSet();
    void DisablePlayingCardSet();
    // A declaration freezes the hand until the next hand: no regroup enables it again.
    void freezeForHand() {
        st_.hand.frozen = true;
        DisablePlayingCardSet();
    }
    // Ends a gesture under way without acting on it.
    void cancel();
    // Lets the held card go where it stands, as a drag: into the group zone under it, else back to its
    // own group. The turn's discard must already be made, so that it is neither a discard nor a finish.
    void releaseHeld() { forceRelease(); }
    bool holding() const { return held_.has_value(); }
    // The anchors of the last layout, for telling groups apart.
    void setAnchors(const std::array<double, kGroups>& anchors) { anchors_ = anchors; }

  private:
    // A held card that strayed off the table is let go where it was pressed, as after a drag.
    void forceRelease();
    // Ends the hold: the drag stops, the card is opaque again and the new-group marker goes.
    CardKey letGo();
    void onCardPress(CardKey key);
    void onMove();
    void onCardRelease();
    void putBack();
    void backToSlot(CardKey key);
    void armPress(CardKey key);
    void tap(CardKey key);
    void drag(CardKey key);
    void showNewGroupMarker();

    const ViewVariant& variant_;
    platform::Display& display_;
    platform::NodeRef layout_;
    ViewState& st_;
    HandView& view_;
    Hooks hooks_;
    Report report_;
    std::map<CardKey, platform::Subscription> presses_;
    platform::Subscription pointer_;
    std::optional<CardKey> held_;
    double pressX_ = 0;
    std::array<double, kGroups> anchors_{};
};

}  // namespace table::view
