// The end of a hand as the server plays it: a player finishes and must declare, the show is accepted or
// found wrong, the player drops or is made to hand the cards in, and the times to declare run out. Also
// the player's drop and finish buttons, which come back through the model.
#include <cmath>

#include "platform/json.h"
#include "table/core/model.h"
#include "table/view/hand/card_face.h"
#include "table/view/rummy_view.h"

namespace table::view {
namespace {

constexpr double kShowCardScale = 0.8;
constexpr double kWrongShowPoints = 80;
constexpr platform::Millis kOwnWrongShowMs = 7000;
constexpr platform::Millis kWrongShowMs = 3000;
constexpr platform::Millis kDropFreezeAfter = 700;

double seconds(const QStringList& f, int i) {
    return std::max(0.0, platform::readNumber(f.value(i)).value_or(0));
}

}  // namespace

void Rummy_View::dropgame() {
    drop_.dropgame();
}

void Rummy_View::rummyfinished() {
    finish_.WantToFinish();
}

void Rummy_View::layShowCard() {
    platform::NodeRef card = board_.add(makeCardBack(display_, QStringLiteral("LastCard")));
    card.setPosition(layout_.child(QStringLiteral("FinishSlot")).position());
    card.setScale(kShowCardScale);
}

void Rummy_View::removeShowCards() {
    while (platform::NodeRef card = board_.named(QStringLiteral("LastCard")))
        board_.remove(card);
}

void Rummy_View::turnShowCardDown() {
    if (variant_.arrangeLaysSecondBack) return layShowCard();
    if (platform::NodeRef card = board_.named(QStringLiteral("LastCard")))
        card.gotoAndStop(rules::kCardBackState);
}

void Rummy_View::declaredetails() {
    const QStringList f = model_.getdeclareINFOArray().value_or(QStringList());
    const auto seat = seatNamed(platform::readNumber(f.value(1)));
    if (!seat) throw std::out_of_range("the declaration names no seat");
    const double time = seconds(f, 2);
    turnClock_.extraTime = false;
    platform::NodeRef timer = layout_.child(QStringLiteral("blinktimer"));
    timer.gotoAndStop(2);
    timer.child(QStringLiteral("extratime_txt")).setText(QString::fromLatin1(variant_.declareExtraText));
    timer.child(QStringLiteral("blink")).setTint({});
    if (variant_.declareShowsSecondsAtOnce)
        timer.child(QStringLiteral("playertime_txt")).setText(platform::printNumber(time));
    const bool own = *seat == st_.seating.MySeatId;
    if (!own) TurnDispatch.raise(kPlayerMustAct);
    // A countdown still running from the finishing turn goes on with the new seconds.
    turnClock_.startTurnRing(*seat, time,
                             own ? variant_.declareStartsOwnTimers : variant_.declareStartsOtherTimers,
                             TurnClock::Display::None, variant_.ringOffsetTurn);
    if (variant_.declareBadgeAtRing) timer.setPosition(seatClip(*seat).position() + variant_.ringOffsetTurn);
    if (own) {
        panels_.show(MsgState::DeclareNow);
        drop_.hideButton();
        declaration_.offer();
    } else {
        // Another player's show answers an open drop or leave question with No.
        if (drop_.asking())
            drop_.RefusetoDrop();
        else
            leave_.closeIfOpen();
        drop_.hideButton();
    }
    if (own || variant_.declareAlwaysHidesGlow) layout_.child(QStringLiteral("SeatGlowMC")).setX(kOffScreen);
    // A new show's card replaces the cards of a show before it.
    removeShowCards();
    layShowCard();
    model_.PlaySND().newdeclareSound();
    st_.round.DeclareFlag = true;
}

void Rummy_View::arrangedetails() {
    const QStringList f = model_.getarrangeINFOArray().value_or(QStringList());
    const double time = seconds(f, 1);
    const QString nick = f.value(3);
    turnClock_.stopTurnCountdown();
    // The show ends the turn and any extra time: seats laid out again from now on find no seat acting.
    st_.turn = TurnRecord{};
    if (variant_.blinksExtraTime) layout_.child(QStringLiteral("timerBlink")).setX(kOffScreen);
    if (st_.round.DeclareFlag) {
        // The finish card turns up; a code that names no card leaves it face down.
        const std::optional<int> code = platform::wholeIntOf(platform::readNumber(f.value(2)));
        platform::NodeRef card = board_.named(QStringLiteral("LastCard"));
        if (card && code && rules::Card::fromCode(*code)) card.gotoAndStop(*code + 2);
        st_.round.DeclareFlag = false;
    }
    // A player who has dropped only sees the card, and no time runs for that player.
    if (st_.hand.myDrop) return hideTurnDisplay();
    if (nick == st_.facts.MyUserName) {
        if (variant_.ownValidShowPlaysWin) model_.PlaySND().newWinSound();
        st_.round.DeclareFlag = true;
        drop_.hideButton();
        panels_.show(MsgState::ResultReady);
        turnShowCardDown();
        gestures_.freezeForHand();
        layout_.child(QStringLiteral("blinktimer")).gotoAndStop(1);
        hideTurnDisplay();
        declaration_.hideButton();
        return;
    }
    st_.round.DeclareFlag = true;
    drop_.takeBackForShow();
    turnShowCardDown();
    // A watcher has no hand to show and no time to count.
    const auto own = seatNamed(st_.seating.MySeatId);
    if (!own) return hideTurnDisplay();
    declaration_.offer();
    layout_.child(QStringLiteral("SeatGlowMC")).setX(kOffScreen);
    turnClock_.startShowCountdown(*own, time, variant_.ringOffsetTurn);
    layout_.child(QStringLiteral("blinktimer")).gotoAndStop(2);
    panels_.setMessageText("name_txt", nick);
    panels_.show(MsgState::OtherDeclared);
    st_.hand.validlyDeclared = true;
}

// The show ends the turn: for a player with no time of their own to count in it, the turn's ring,
// seconds and glow leave the table rather than stand still.
void Rummy_View::hideTurnDisplay() {
    for (const char* mark : {"blinktimer", "SeatGlowMC", "timerBlink", "Circular_mc"})
        layout_.child(QString::fromLatin1(mark)).setX(kOffScreen);
}

void Rummy_View::dropdetails() {
    const QStringList f = model_.getdropINFOArray().value_or(QStringList());
    const double seat = platform::readNumber(f.value(1)).value_or(0);
    const double points = platform::readNumber(f.value(2)).value_or(-1);
    double& inHand = st_.seating.Actual_Player_ingame;
    if (inHand >= 2) inHand -= 1;
    if (seat > 0 && seat == st_.seating.MySeatId) {
        st_.hand.myDrop = true;
        st_.round.actualGameStart = true;
        drop_.hideButton();
        // Out of the hand after declaring, with no drop chosen: the server found the show wrong.
        if (st_.hand.youDeclared && !st_.hand.DropFlag && st_.round.DeclareFlag) {
            panels_.showFor(MsgState::OwnWrongShow, kOwnWrongShowMs);
            st_.round.DeclareFlag = false;
        }
        seats_.StatusofPlayer();
        dropFreeze_ = display_.clock().after(kDropFreezeAfter, [this] { LoseContollOvertheGame(); });
        return;
    }
    if (st_.hand.myDrop) return;
    if (inHand == 1) {
        st_.hand.FoolishlyDroped = true;
        return;
    }
    const auto declared = model_.getdeclareINFOArray();
    const bool fromDeclarer = declared && platform::readNumber(declared->value(1)) == seat;
    if (inHand >= 2 && points == kWrongShowPoints && st_.round.DeclareFlag && fromDeclarer) {
        panels_.setMessageText("name_txt", f.value(3));
        panels_.showFor(MsgState::WrongShow, kWrongShowMs);
        if (platform::NodeRef card = board_.named(QStringLiteral("LastCard"))) board_.remove(card);
        drop_.showButtonByRule();
        st_.round.DeclareFlag = false;
    }
}

void Rummy_View::LoseContollOvertheGame() {
    guardedStep(reporter(), "ERRORLOG :LoseContollOvertheGame", [this] {
        gestures_.cancel();
        gestures_.DisablePlayingCardSet();
        drop_.mark(DropMark::Clear);
        layout_.child(QStringLiteral("scorepanel/btnDropGame")).setVisible(false);
        if (variant_.dropFreezeHidesShadow)
            layout_.child(QStringLiteral("scorepanel/") + QString::fromLatin1(variant_.dropShadow))
                .setVisible(false);
        declaration_.hideButton();
    });
}

void Rummy_View::closeQuestionAtTimeOut() {
    if (declaration_.asking())
        declaration_.closeQuestion();
    else if (panels_.decision() == DecisionState::Leave)
        leave_.RefusetoLeaveTable();
    else
        panels_.decide(DecisionState::None);
}

void Rummy_View::timeoutdetails() {
    st_.hand.youDeclared = true;
    closeQuestionAtTimeOut();
}

void Rummy_View::arrangetimeoutdetails() {
    turnClock_.stopShowCountdown();
    closeQuestionAtTimeOut();
}

void Rummy_View::forcedeclaredetails() {
    // The server's demand for the hand is answered as a drop; a player already out sends nothing.
    if (!st_.hand.myDrop) drop_.FinalDrop();
}

}  // namespace table::view
