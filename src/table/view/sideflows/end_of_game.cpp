/*
 * Turns the server's end-of-game commands into panels and the player's taps into replies sent
 * through the hooks. The win and rejoin panels are nodes created and owned here, while the deal
 * box and the vote buttons already stand in the layout and are only shown and wired. For the win
 * panel the look picks one of two paths, an offer of the next game or a tournament outcome, and
 * both meet again in WinPanelDecesion. isDecesion_ and isWatcher_ carry what happened to an offer
 * over to CloseShowWinPanel, so they must be set before it is called.
 */
#include "table/view/sideflows/end_of_game.h"

#include "platform/json.h"
#include "table/view/seats/seats.h"

namespace table::view {
namespace {

const QString kWinPanel = QStringLiteral("ShowwinnerDR");
const QString kRejoinPanel = QStringLiteral("RejoinMC");
// States of the AskForDeal box; a tap counts only in kOffer, and the request moves the box on to
// kAsked.
constexpr int kOffer = 1, kAsked = 2;
constexpr int kWin = 1, kPromoted = 2, kOut = 3;

// Tournament winner fields: the prize, the leader and position flags, the place, and an extra prize
// that only a seven-item command carries.
constexpr int kPrizeAt = 2, kLeaderAt = 3, kPositionAt = 4, kPlaceAt = 5, kExtraAt = 6;
// The count includes the command word, so the extra prize at index 6 is the seventh and last item.
constexpr int kWithExtra = 7;

}  // namespace

// Missing items read as empty strings, so a short command falls through to the empty outcome at
// the end. With prize "500", both flags "Y", place "1" and no seventh item, the result is the win
// background and a text ending in "position : 1" and "Rupees : 500".
TournamentOutcome tournamentOutcome(const QStringList& f) {
    const QString leader = f.value(kLeaderAt), position = f.value(kPositionAt);
    const QString place = f.value(kPlaceAt), prize = f.value(kPrizeAt), extra = f.value(kExtraAt);
    const bool hasExtra = f.size() == kWithExtra;
    // A prize that is no number counts as none.
    const bool paid = platform::readNumber(prize).value_or(0) > 0;
    const QString out = QStringLiteral("Sorry, you are eliminated.\nBetter luck for next time!");
    const bool y = leader == QLatin1String("Y"), n = leader == QLatin1String("N");
    const bool placed = position == QLatin1String("Y"), unplaced = position == QLatin1String("N");
    if (y && placed) {
        const QString head =
            QStringLiteral("Congrats!\nYou are the Tournament winner, \nyou have secured position : ") +
            place;
        // Without an extra item the leader's prize is printed as it came, whether or not it is a
        // number above 0; `paid` matters only further down.
        if (!hasExtra) return {kWin, head + QStringLiteral("\nRupees : ") + prize};
        if (paid)
            return {kWin, head + QStringLiteral("\nRupees : ") + prize + QStringLiteral(" and ") + extra};
        return {kWin, head + QStringLiteral("\n") + extra};
    }
    if (n && placed) {
        const QString head = QStringLiteral("Congrats!\nyou have secured position: ") + place;
        // For a placed player who is not the leader the prize also picks the background: prize
        // "500" gives kWin with or without an extra, while prize "0" gives kOut, with the extra
        // named if there is one.
        if (hasExtra && paid)
            return {kWin, head + QStringLiteral("\nRupees: ") + prize + QStringLiteral(" and ") + extra};
        if (hasExtra) return {kOut, head + QStringLiteral("\n won ") + extra};
        if (paid) return {kWin, head + QStringLiteral("\nRupees: ") + prize};
        return {kOut, out};
    }
    if (y && unplaced)
        return {kPromoted, QStringLiteral("Congrats!\nYou are the chip leader & promoted to the next round."),
                true};
    if (n && unplaced) return {kOut, out};
    return {};
}

// The look, display, panels and state are kept as references, so they must outlive this object.
EndOfGame::EndOfGame(const EndOfGameLook& look, platform::Display& display, platform::NodeRef layout,
                     Panels& panels, ViewState& state, Hooks hooks, Report report)
    : look_(look),
      display_(display),
      layout_(layout),
      panels_(panels),
      st_(state),
      hooks_(std::move(hooks)),
      report_(std::move(report)) {}

void EndOfGame::showWinner(const QStringList& fields) {
    if (look_.tellsOutcome)
        tellOutcome(fields);
    else
        offerNextGame(fields);
}

// The old panel's button subscriptions go before its node is replaced, so none of them outlasts
// the panel it was made for. Callers wire the new buttons afterwards.
void EndOfGame::openWinPanel() {
    winButtons_.clear();
    winPanel_ = display_.create(kWinPanel, kWinPanel);
    winPanel_.gotoAndStop(look_.panelState);
    layout_.addChild(winPanel_);
}

// Item 1 is the winner's name, item 2 the points and item 3 the offer. On a Deal table the items
// "P1", "120", "Y" give "P1 has won 120 points" with both buttons wired; anything but "Y", a
// missing item included, hides the buttons and the question.
void EndOfGame::offerNextGame(const QStringList& f) {
    isDecesion_ = false;
    isWatcher_ = false;
    // A tie round is over with the game: seat taps ask for seats again.
    st_.round.tieRound = false;
    if (look_.closingWatches) st_.round.isLastRound = true;
    openWinPanel();
    winPanel_.child(QStringLiteral("won_txt"))
        .setText(f.value(1) + QStringLiteral(" has won ") + f.value(2) +
                 QString::fromLatin1(look_.pointsWord));
    const bool offered = f.value(3) == QLatin1String("Y");
    for (const char* part : {"Yes_btn", "No_btn", "decesion_txt"})
        winPanel_.child(QString::fromLatin1(part)).setVisible(offered);
    if (offered) {
        // The handler outlives the loop, yet it may keep `button` as a bare pointer because the
        // names are string literals, which last as long as the program.
        for (const char* button : {"Yes_btn", "No_btn"})
            winButtons_ += winPanel_.child(QString::fromLatin1(button))
                               .onRelease([this, button](platform::PointerEvent&) {
                                   WinPanelDecesion(QString::fromLatin1(button));
                               });
    } else {
        // Nothing was asked, so closing this panel must not count as an offer left unanswered.
        isWatcher_ = true;
    }
    // Deal gives up the own seat as the panel opens. Pool keeps MySeatId until CloseShowWinPanel
    // sets it to 0.
    if (look_.openingWatches) {
        st_.seating.MySeatId = 0;
        if (hooks_.clearBoard) hooks_.clearBoard();
    } else {
        panels_.show(MsgState::None);
        layout_.child(QStringLiteral("DealerBtn")).setX(kOffScreen);
    }
    if (hooks_.seatArrangement) hooks_.seatArrangement();
}

// Clears the seats away before the panel opens. isDecesion_ and isWatcher_ are left alone, because
// CloseShowWinPanel reads them only where closingWatches is set, and the Tournament look does not
// set it.
void EndOfGame::tellOutcome(const QStringList& f) {
    if (hooks_.forgetAway) hooks_.forgetAway();
    for (int n = 1; n <= kSeats; ++n) {
        platform::NodeRef seat = layout_.child(QStringLiteral("SeatNo_%1").arg(n));
        seat.setX(kOffScreen);
        seat.gotoAndStop(static_cast<int>(SeatState::Hidden));
    }
    openWinPanel();
    // Yes_btn is the one button wired here, so the kickout branch of WinPanelDecesion is not
    // reached from this panel.
    winButtons_ += winPanel_.child(QStringLiteral("Yes_btn")).onRelease([this](platform::PointerEvent&) {
        WinPanelDecesion(QStringLiteral("Yes_btn"));
    });
    const TournamentOutcome outcome = tournamentOutcome(f);
    // Background 0 marks flags that were not understood; the panel then stays open as drawn, with
    // its button working.
    if (outcome.background) {
        winPanel_.child(QStringLiteral("MsgBG_mc")).gotoAndStop(outcome.background);
        winPanel_.child(QStringLiteral("won_txt")).setText(outcome.text);
    }
    if (outcome.promoted) panels_.show(MsgState::DeclaredOrPromoted);
    if (hooks_.clearBoard) hooks_.clearBoard();
}

void EndOfGame::WinPanelDecesion(const QString& button) {
    guardedStep(report_, "ERRORLOG :WinPanelDecesion", [&] {
        if (look_.answerStopsCountdown && hooks_.stopCountdown) hooks_.stopCountdown();
        // An answer ends the panel's time-out: left to run, it would clear the table after the seat has
        // been regained or the next hand has begun.
        if (hooks_.cancelTimeOut) hooks_.cancelTimeOut();
        // Every name other than Yes_btn counts as a No.
        const bool yes = button == QLatin1String("Yes_btn");
        if (!look_.tellsOutcome) {
            // Set before the panel closes, since CloseShowWinPanel reads it to tell an answer from
            // silence.
            isDecesion_ = true;
            if (yes) sendSeatRequest("SEATRESERVEDREQ");
            st_.seating.showAvtar.fill(false);
        }
        // The panel goes before the hooks below run. When ending the results leads back here
        // through resultsCleared, no panel is left and the second close only repeats its resets.
        CloseShowWinPanel();
        if (!yes) {
            if (hooks_.kickout) hooks_.kickout();
            return;
        }
        // Reached by a Yes alone: results still on the table are ended at once instead of waiting
        // for their delay.
        if (hooks_.resultsShown && hooks_.resultsShown() && hooks_.autoClearedResult)
            hooks_.autoClearedResult();
    });
}

// Names the seat by MyNewSeatId, because MySeatId is set to 0 when a Deal panel opens and when a
// Pool panel closes. The table number is 0 if no tableId hook is set. The send hook is called
// unchecked, and an empty one would throw std::bad_function_call.
void EndOfGame::sendSeatRequest(const char* word) {
    hooks_.send(QString::fromLatin1(word),
                {st_.facts.MyUserName, platform::printNumber(st_.seating.MyNewSeatId),
                 QString::number(hooks_.tableId ? hooks_.tableId() : 0)});
}

// May be called with no panel open: DeclareFlag is still cleared, and on a Pool table the own seat
// is still given up.
void EndOfGame::CloseShowWinPanel() {
    guardedStep(report_, "ERRORLOG :CloseShowWinPanel", [this] {
        st_.round.DeclareFlag = false;
        // Remembered now, because the reset below would make a later check report no panel.
        const bool removed = winPanel_.valid();
        if (removed) {
            winButtons_.clear();
            winPanel_.reset();
        }
        if (!look_.closingWatches) return;
        // An offer that went unanswered leaves the avatars to be fetched again with the seats.
        if (removed && !isDecesion_ && !isWatcher_) st_.seating.showAvtar.fill(false);
        st_.seating.MySeatId = 0;
    });
}

void EndOfGame::resultsCleared() {
    CloseShowWinPanel();
    CloseRejoinPanel();
}

// Marking the player as a watcher first keeps the close from clearing the avatar flags, as it
// would for an unanswered offer. The next offerNextGame sets the mark back.
void EndOfGame::linkLost() {
    isWatcher_ = true;
    CloseShowWinPanel();
    CloseRejoinPanel();
}

// Removes the panel directly and not through CloseShowWinPanel, so DeclareFlag and MySeatId keep
// their values here.
void EndOfGame::tearDown() {
    if (look_.resetRemovesPanel && winPanel_.valid()) {
        winButtons_.clear();
        winPanel_.reset();
    }
    // The request for a split belongs to the hand that is over; the set-up hides its box.
    askForDeal_.reset();
}

// Items 1 to 3 are the points to rejoin at, the cost and the balance. With "45", "10" and "200"
// the panel offers a rejoin at 45 points, names 10 points as the cost and the deduction, and shows
// a balance of 200.
void EndOfGame::rejoin(const QStringList& f) {
    rejoinButtons_.clear();
    rejoinPanel_ = display_.create(kRejoinPanel, kRejoinPanel);
    layout_.addChild(rejoinPanel_);
    const QString at = f.value(1), cost = f.value(2), balance = f.value(3);
    rejoinPanel_.child(QStringLiteral("rejoin_txt"))
        .setText(QStringLiteral("You have been eliminated from the game. You can rejoin the game at ") + at +
                 QStringLiteral(" points. Click on Yes button to rejoin.\n") + cost +
                 QStringLiteral(" points"));
    rejoinPanel_.child(QStringLiteral("balance_txt"))
        .setText(QStringLiteral("Your account balance : ") + balance);
    rejoinPanel_.child(QStringLiteral("rejoinAmt_txt"))
        .setText(QStringLiteral("Your account will be deducted with : ") + cost + QStringLiteral(" points"));
    for (const char* button : {"Yes_btn", "No_btn"})
        rejoinButtons_ += rejoinPanel_.child(QString::fromLatin1(button))
                              .onRelease([this, button](platform::PointerEvent&) {
                                  RejoinDecesion(QString::fromLatin1(button));
                              });
}

// The panel closes before either answer is acted on, so its buttons are gone by the time the
// request or the kickout runs.
void EndOfGame::RejoinDecesion(const QString& button) {
    guardedStep(report_, "ERRORLOG :RejoinDecesion", [&] {
        CloseRejoinPanel();
        if (button == QLatin1String("Yes_btn")) {
            sendSeatRequest("SEATREJOINREQ");
            return;
        }
        // Declining leaves the table as the win panel's No does: the table goes back to the lobby
        // with its button, so its link must not stay open behind it.
        if (hooks_.kickout) hooks_.kickout();
    });
}

void EndOfGame::CloseRejoinPanel() {
    guardedStep(report_, "ERRORLOG :CloseRejoinPanel", [this] {
        rejoinButtons_.clear();
        rejoinPanel_.reset();
    });
}

// The box is shown in whatever state it has, but wired only while it still offers; once it stands
// at kAsked, a repeated offer adds no handler.
void EndOfGame::askForDeal() {
    platform::NodeRef box = layout_.child(QStringLiteral("AskForDeal"));
    box.setVisible(true);
    if (box.state() != kOffer) return;
    askForDeal_ = box.onRelease([this](platform::PointerEvent&) { ChangeDealBox(); });
}

void EndOfGame::ChangeDealBox() {
    guardedStep(report_, "ERRORLOG :ChangeDealBox", [this] {
        platform::NodeRef box = layout_.child(QStringLiteral("AskForDeal"));
        if (box.state() != kOffer) return;
        // Sent before the box changes, so if sending throws, the box still offers and can be
        // tapped again.
        hooks_.send(QStringLiteral("DEALING"), {QStringLiteral("Y")});
        box.gotoAndStop(kAsked);
        askForDeal_.reset();
    });
}

void EndOfGame::dealing() {
    // Handlers are added with +=, so without this a repeated offer would leave two on each button
    // and one tap would vote twice.
    splitButtons_.clear();
    panels_.decide(DecisionState::LeftTableOrDealSplit);
    for (const char* button : {"BtnDealYes", "BtnDealNo", "BtnDealCancel"})
        splitButtons_ +=
            layout_.child(QString::fromLatin1(button)).onRelease([this, button](platform::PointerEvent&) {
                DecideDeal(QString::fromLatin1(button));
            });
}

// BtnDealYes votes "Y", BtnDealNo votes "N", and any other name, here BtnDealCancel, votes "C".
// The vote is sent before the buttons are released and the decision closes.
void EndOfGame::DecideDeal(const QString& button) {
    guardedStep(report_, "ERRORLOG :DecideDeal", [&] {
        const QString answer = button == QLatin1String("BtnDealYes")  ? QStringLiteral("Y")
                               : button == QLatin1String("BtnDealNo") ? QStringLiteral("N")
                                                                      : QStringLiteral("C");
        hooks_.send(QStringLiteral("CONFIRMDEAL"), {answer});
        splitButtons_.clear();
        panels_.decide(DecisionState::None);
    });
}

void EndOfGame::closeDealSplit() {
    // Another decision may be on show when the turn begins; only the one dealing() opens is taken
    // away.
    if (panels_.decision() != DecisionState::LeftTableOrDealSplit) return;
    splitButtons_.clear();
    panels_.decide(DecisionState::None);
}

}  // namespace table::view
