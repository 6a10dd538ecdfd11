// The server ended the player's stay at a table that stays in sight with its connection closed. Nothing
// can take place at it any more: its clocks stop and leave the table, an open question closes as its No
// would, the hand freezes, and the message panel tells the player what happened, over every panel and
// for good. Leave still asks, whatever the table was doing, and takes the table away.
#include "table/core/model.h"
#include "table/view/rummy_view.h"

namespace table::view {
namespace {

constexpr int kLoggedOut = 0, kSuspended = 1;

MsgState messageOf(std::optional<int> status) {
    switch (status.value_or(kLoggedOut)) {
        case kLoggedOut:
            return MsgState::LoggedOut;
        case kSuspended:
            return MsgState::Suspended;
        default:
            return MsgState::ClosedByServer;
    }
}

}  // namespace

void Rummy_View::stayended() {
    gestures_.cancel();
    gestures_.DisablePlayingCardSet();
    closeOpenDecisionOnLoss();
    panels_.decide(DecisionState::None);
    // No show can end here now, so the leave question is asked at once.
    st_.round.DeclareFlag = false;
    st_.hand.MyTurnActive = false;
    deckPicks_.disarm();
    turnClock_.stop();
    hideTurnDisplay();
    roundCountdown_.stop();
    deal_.cancel();
    hideScorePanelButtons();
    selectionButtons_.clearSelection();
    panels_.showFinal(messageOf(model_.getStayEndStatus()));
    noTurnWaiting();
}

// The server logged the player's name out of a Point table, as the name joined it from elsewhere. Its
// link stays open, but nothing more comes to the player here: the table ends as a closed one does.
void Rummy_View::loggedoutplayer() {
    const auto logout = model_.getloggedoutINFOArray();
    if (!logout || logout->value(1) != model_.getNickName()) return;
    stayended();
}

}  // namespace table::view
