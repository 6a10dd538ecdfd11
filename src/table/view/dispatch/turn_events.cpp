// The turn: whose it is, the ring and countdown on that seat, and the notice to the shell.
#include <cmath>

#include "platform/json.h"
#include "table/core/model.h"
#include "table/view/rummy_view.h"

namespace table::view {
namespace {

double seconds(const QStringList& f, int i) {
    return std::max(0.0, platform::readNumber(f.value(i)).value_or(0));
}
int seatOf(const QStringList& f) {
    const auto seat = seatNamed(platform::readNumber(f.value(1)));
    if (!seat) throw std::out_of_range("turn names no seat");
    return *seat;
}

}  // namespace

void Rummy_View::turnno() {
    const QStringList f = model_.getturnsINFOArray().value_or(QStringList());
    const wire::Variant v = variant_.variant();
    if (v == wire::Variant::Point) {
        layout_.child(QStringLiteral("first_Move")).setX(-10000);
        toss_.clear();
    }
    turnClock_.extraTime = false;
    st_.turn.turnArray = f;
    platform::NodeRef timer = layout_.child(QStringLiteral("blinktimer"));
    timer.gotoAndStop(2);
    timer.child(QStringLiteral("playertime_txt")).setText(QString::fromLatin1(variant_.turnTextAtTurn));
    timer.child(QStringLiteral("extratime_txt"))
        .setText(st_.round.DeclareFlag ? QStringLiteral("00") : f.value(3));
    timer.child(QStringLiteral("blink")).setTint({});
    // A new turn ends any extra time's marker.
    layout_.child(QStringLiteral("timerBlink")).setX(kOffScreen);
    if (v == wire::Variant::Pool && panels_.message() == MsgState::LinkLost) panels_.show(MsgState::None);
    const int seat = seatOf(f);
    st_.hand.currentTurn = seat;
    turnClock_.markerSeat = seat;
    const double time = seconds(f, 2);
    if (seat == st_.seating.MySeatId) {
        st_.hand.MyTurnActive = true;
        // The deal-split question's answers belong to its own flow; the turn only closes the panel.
        if (variant_.ownTurnClosesDealSplit && decisions_) decisions_->closeDealSplit();
        model_.PlaySND().newdeclareSound();
        TurnDispatch.raise(kPlayerMustAct);
        if (variant_.vibratesAtOwnTurn && st_.settings.vibrate && device_) device_->vibrate(1000);
        if (v != wire::Variant::Point) model_.DispatchTurn();
        // The player's own turn answers an open drop or leave question with No.
        if (drop_.asking())
            drop_.RefusetoDrop();
        else
            leave_.closeIfOpen();
        // A drop armed for this turn goes out now; without one the mark clears.
        drop_.sendArmedAtOwnTurn();
        turnClock_.startTurnRing(seat, time, true, TurnClock::Display::WithGlow, variant_.ringOffsetTurn);
        st_.hand.CardThrown = false;
        armDecksForOwnTurn();
    } else {
        st_.hand.MyTurnActive = false;
        TurnDispatch.raise(kAnotherPlayersTurn);
        turnClock_.startTurnRing(seat, time, true, TurnClock::Display::WithGlow, variant_.ringOffsetTurn);
        // The server hears the player's grouping again while someone else plays.
        if (!st_.seating.Watcher) reportGroupingAfter(700);
    }
    if (v == wire::Variant::Point && panels_.message() == MsgState::LinkLost) panels_.show(MsgState::None);
}

// The player is no longer at the table to act: its mark in the switcher goes out, as at another
// player's turn, also when no further turn is coming.
void Rummy_View::noTurnWaiting() {
    TurnDispatch.raise(kAnotherPlayersTurn);
}

void Rummy_View::followTurnAndDealer() {
    if (st_.round.actualGameStart) followActingSeat();
    Dealerdetails();
}

// The ring keeps its angle: it blanks here and shows again at its next redraw. It follows the last
// turn's seat, else a seat in extra time, which a returning player may hear of before any turn. A show
// ends both: from then on the ring stays with the player's own show countdown while that runs.
void Rummy_View::followActingSeat() {
    const TurnRecord& turn = st_.turn;
    if (!turn.turnArray.isEmpty()) {
        turnClock_.follow(seatOf(turn.turnArray), TurnClock::Display::WithGlow, variant_.ringOffsetTurn);
    } else if (turnClock_.showCountdownRunning()) {
        if (const auto own = seatNamed(st_.seating.MySeatId))
            turnClock_.follow(*own, TurnClock::Display::WithoutGlow, variant_.ringOffsetTurn);
    } else if (!turn.extratimeArray.isEmpty()) {
        turnClock_.follow(seatOf(turn.extratimeArray), TurnClock::Display::WithGlow,
                          variant_.ringOffsetExtra);
    }
}

void Rummy_View::extratimeno() {
    const QStringList f = model_.getextratimeINFOArray().value_or(QStringList());
    const wire::Variant v = variant_.variant();
    st_.turn.extratimeArray = f;
    turnClock_.extraTime = true;
    platform::NodeRef timer = layout_.child(QStringLiteral("blinktimer"));
    timer.gotoAndStop(2);
    timer.child(QStringLiteral("playertime_txt")).setText(QString::fromLatin1(variant_.turnTextInExtraTime));
    timer.child(QStringLiteral("blink")).setTint({});
    if (v == wire::Variant::Pool && panels_.message() == MsgState::LinkLost) panels_.show(MsgState::None);
    const int seat = seatOf(f);
    st_.hand.currentTurn = seat;
    // The marker blinks on the own seat in the own turn; else, by the variant, on the seat of the last
    // turn or on this seat (this seat also when no turn is known).
    const int turnSeat = platform::intOf(platform::readNumber(st_.turn.turnArray.value(1))).value_or(0);
    const bool ownTurn = turnSeat > 0 && turnSeat == st_.seating.MySeatId;
    turnClock_.markerSeat = ownTurn || (turnSeat > 0 && !variant_.markerOnExtraTimeSeat) ? turnSeat : seat;
    const double time = seconds(f, 2);
    if (seat == st_.seating.MySeatId) {
        st_.hand.MyTurnActive = true;
        // The player's own turn answers an open drop or leave question with No; an armed drop waits.
        if (drop_.asking())
            drop_.RefusetoDrop();
        else
            leave_.closeIfOpen();
        turnClock_.startTurnRing(seat, time, true, TurnClock::Display::WithGlow, variant_.ringOffsetExtra);
        st_.hand.CardThrown = false;
    } else {
        st_.hand.MyTurnActive = false;
        turnClock_.startTurnRing(seat, time, true, TurnClock::Display::WithGlow, variant_.ringOffsetExtra);
        if (!st_.seating.Watcher) reportGroupingAfter(700);
    }
    if (v == wire::Variant::Point && panels_.message() == MsgState::LinkLost) panels_.show(MsgState::None);
}

}  // namespace table::view
