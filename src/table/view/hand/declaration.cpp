/*
 * Runs the show from the armed button through the question to the frozen hand. offer arms the
 * button, OnDeclare swaps it for the Yes and No handlers, and either answer drops those handlers
 * first. Yes sends the hand and ends in ValidRummYDeclareDone; No returns to offer. Whether a
 * question is open is not stored here but read from the panels' decision.
 */
#include "table/view/hand/declaration.h"

#include "platform/json.h"
#include "table/view/seats/seat_places.h"

namespace table::view {

Declaration::Declaration(const ViewVariant& variant, platform::NodeRef layout, ViewState& state,
                         Panels& panels, TurnClock& clock, Hooks hooks, Report report)
    : variant_(variant),
      layout_(layout),
      st_(state),
      panels_(panels),
      clock_(clock),
      hooks_(std::move(hooks)),
      report_(std::move(report)) {}

void Declaration::offer() {
    layout_.child(QStringLiteral("scorepanel/btnDeclare")).setVisible(true);
    armButton();
}

void Declaration::armButton() {
    // A held subscription means the button is armed, so repeated offers do not add a second
    // handler. hideButton resets it, which lets the next offer arm it again.
    if (button_) return;
    button_ =
        layout_.child(QStringLiteral("scorepanel/btnDeclare")).onRelease([this](platform::PointerEvent&) {
            OnDeclare();
        });
}

void Declaration::hideButton() {
    button_.reset();
    layout_.child(QStringLiteral("scorepanel/btnDeclare")).setVisible(false);
}

void Declaration::OnDeclare() {
    guardedStep(report_, "ERRORLOG :OnDeclare", [this] {
        panels_.decide(DecisionState::Declare);
        answers_.clear();
        answers_ += layout_.child(QStringLiteral("DeclareYes")).onRelease([this](platform::PointerEvent&) {
            FinalDeclare();
        });
        answers_ += layout_.child(QStringLiteral("DeclareNo")).onRelease([this](platform::PointerEvent&) {
            RefusetoDeclare();
        });
        hideButton();
    });
}

void Declaration::FinalDeclare() {
    guardedStep(report_, "ERRORLOG :FinalDeclare", [this] {
        // Dropped before anything is sent, so one question yields one answer.
        answers_.clear();
        const QStringList groups = hooks_.groupList ? hooks_.groupList() : QStringList();
        panels_.decide(DecisionState::None);
        hideButton();
        if (!groups.isEmpty()) {
            const QString points = layout_.child(QStringLiteral("scorepanel/points_txt")).text();
            // Seat 3 with 20 points sends 3, 20 and then the groups.
            const QStringList fields =
                QStringList{platform::printNumber(st_.seating.MySeatId), points} + groups;
            // Once another player's show is accepted, or everyone else has dropped, the show goes to all.
            if (st_.hand.FoolishlyDroped || st_.hand.validlyDeclared) {
                // This show is the last word, so its countdown ends too. The other branch records
                // youDeclared instead.
                hooks_.send(QStringLiteral("DECLAREALL"), fields);
                clock_.stopShowCountdown();
            } else {
                hooks_.send(QStringLiteral("DECLARE"), fields);
                st_.hand.youDeclared = true;
            }
        }
        // Runs whether or not there were groups to send.
        ValidRummYDeclareDone();
    });
}

void Declaration::ValidRummYDeclareDone() {
    guardedStep(report_, "ERRORLOG :ValidRummYDeclareDone", [this] {
        panels_.show(variant_.declaredMessage);
        clock_.stopTurnCountdown();
        // The marks are moved off screen, not hidden, so setting a new position is enough to bring
        // them back.
        for (const char* mark : {"Circular_mc", "innerCircle", "SeatGlowMC", "blinktimer"})
            layout_.child(QString::fromLatin1(mark)).setX(kOffScreen);
        for (const char* text : {"blinktimer/playertime_txt", "blinktimer/extratime_txt"})
            layout_.child(QString::fromLatin1(text)).setText(QStringLiteral("0"));
        if (hooks_.freezeHand) hooks_.freezeHand();
    });
}

void Declaration::RefusetoDeclare() {
    guardedStep(report_, "ERRORLOG :RefusetoDeclare", [this] {
        answers_.clear();
        panels_.show(MsgState::DeclareNow);
        panels_.decide(DecisionState::None);
        offer();
        layout_.child(QStringLiteral("SeatGlowMC")).setX(kOffScreen);
        if (variant_.refusingDeclareHidesDrop && hooks_.hideDrop) hooks_.hideDrop();
    });
}

void Declaration::closeQuestion() {
    // Asked before decide, because asking reads the very decision that decide clears.
    if (asking()) answers_.clear();
    panels_.decide(DecisionState::None);
}

void Declaration::tearDown() {
    answers_.clear();
    hideButton();
}

}  // namespace table::view
