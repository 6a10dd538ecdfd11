// The game link lost and made again, and the server's error codes. Point keeps the table in sight while
// the link is down with the hand frozen, and empties it only when the link returns; the other tables
// empty it at once. At the return the player watches an empty table until the server's resend rebuilds
// it. Whether the link was lost is the link's own fact: every connect after the first follows a loss,
// whether the server closed the line or it failed, so the message shown meanwhile decides nothing.
#include <cmath>

#include "platform/json.h"
#include "table/core/model.h"
#include "table/view/rummy_view.h"

namespace table::view {
namespace {

// How each table lives through a lost link and answers the server's errors.
struct LinkLook {
    // The table stays in sight, frozen, while the link is down (else it is emptied at once); an
    // emptying that fails still tells the player the link is lost.
    bool keepsTableOnLoss;
    bool lostMessageDespiteFailure;
    // The link's state is kept for the deal, the grouping and the buttons.
    bool flagsLinkDown;
    // The hand is frozen on the loss; the selection dropped.
    bool freezesOnLoss;
    bool dropsSelectionOnLoss;
    // The last hand's panel closes; the declare button goes and the seat is decided anew.
    bool closesLastHandOnLoss;
    bool redecidesSeatOnLoss;
    // The layout's own line for the link, when it keeps one.
    const char* lostText;
    const char* backText;
    // Validity marks reset with the emptied table.
    int validityMarks;
    // At the return: every seat opens; the message panel goes blank (or is left to the resend).
    bool opensAllSeatsOnReturn;
    enum class ReturnMessage { Kept, None, NoneUnlessPromotedOrAfterResults } returnMessage;
    // The win panel closes at the return; the hand's groups are forgotten and the discards armed.
    bool closesWinPanelOnReturn;
    bool forgetsGroupsOnReturn;
    // ERROR 3005: the countdown stops only while it shows, or whenever it runs; the Alone message is
    // shown never, to a seated player, or to anyone; the Pool hand is over.
    bool cancelStopsCountdownAlways;
    enum class Alone { Never, Seated, Anyone } alone;
    bool cancelEndsGmStart;
    // ERROR 3007 and 3014: the player's seat is given up and the seats laid out again.
    bool invalidBalanceUnseats;
    bool unseatLaysSeats;
    // ERROR 3009: the notice waits for its OK, or closes by itself.
    bool missedTurnsWaitsForOk;
    // ERROR 3014: a weak link unseats the player; a tie round is watched; a tournament player is away.
    enum class Code3014 { PoorNetwork, TieRound, Away } code3014;
};

constexpr LinkLook kPointLink{.keepsTableOnLoss = true,
                              .lostMessageDespiteFailure = false,
                              .flagsLinkDown = true,
                              .freezesOnLoss = true,
                              .dropsSelectionOnLoss = true,
                              .closesLastHandOnLoss = false,
                              .redecidesSeatOnLoss = true,
                              .lostText = nullptr,
                              .backText = nullptr,
                              .validityMarks = 6,
                              .opensAllSeatsOnReturn = true,
                              .returnMessage = LinkLook::ReturnMessage::Kept,
                              .closesWinPanelOnReturn = false,
                              .forgetsGroupsOnReturn = true,
                              .cancelStopsCountdownAlways = false,
                              .alone = LinkLook::Alone::Never,
                              .cancelEndsGmStart = false,
                              .invalidBalanceUnseats = false,
                              .unseatLaysSeats = true,
                              .missedTurnsWaitsForOk = true,
                              .code3014 = LinkLook::Code3014::PoorNetwork};
constexpr LinkLook kDealLink{.keepsTableOnLoss = false,
                             .lostMessageDespiteFailure = false,
                             .flagsLinkDown = true,
                             .freezesOnLoss = true,
                             .dropsSelectionOnLoss = true,
                             .closesLastHandOnLoss = true,
                             .redecidesSeatOnLoss = true,
                             .lostText = nullptr,
                             .backText = nullptr,
                             .validityMarks = 6,
                             .opensAllSeatsOnReturn = true,
                             .returnMessage = LinkLook::ReturnMessage::None,
                             .closesWinPanelOnReturn = true,
                             .forgetsGroupsOnReturn = false,
                             .cancelStopsCountdownAlways = false,
                             .alone = LinkLook::Alone::Seated,
                             .cancelEndsGmStart = false,
                             .invalidBalanceUnseats = true,
                             .unseatLaysSeats = true,
                             .missedTurnsWaitsForOk = false,
                             .code3014 = LinkLook::Code3014::TieRound};
constexpr LinkLook kPoolLink{.keepsTableOnLoss = false,
                             .lostMessageDespiteFailure = true,
                             .flagsLinkDown = true,
                             .freezesOnLoss = false,
                             .dropsSelectionOnLoss = false,
                             .closesLastHandOnLoss = true,
                             .redecidesSeatOnLoss = false,
                             .lostText = "\nSocDis TABLE CLR",
                             .backText = "\nSocCon LOAD TABLE",
                             .validityMarks = 6,
                             .opensAllSeatsOnReturn = true,
                             .returnMessage = LinkLook::ReturnMessage::Kept,
                             .closesWinPanelOnReturn = true,
                             .forgetsGroupsOnReturn = false,
                             .cancelStopsCountdownAlways = true,
                             .alone = LinkLook::Alone::Seated,
                             .cancelEndsGmStart = true,
                             .invalidBalanceUnseats = true,
                             .unseatLaysSeats = true,
                             .missedTurnsWaitsForOk = false,
                             .code3014 = LinkLook::Code3014::TieRound};
constexpr LinkLook kTournamentLink{.keepsTableOnLoss = false,
                                   .lostMessageDespiteFailure = false,
                                   .flagsLinkDown = false,
                                   .freezesOnLoss = false,
                                   .dropsSelectionOnLoss = false,
                                   .closesLastHandOnLoss = false,
                                   .redecidesSeatOnLoss = false,
                                   .lostText = nullptr,
                                   .backText = nullptr,
                                   .validityMarks = 5,
                                   .opensAllSeatsOnReturn = false,
                                   .returnMessage = LinkLook::ReturnMessage::NoneUnlessPromotedOrAfterResults,
                                   .closesWinPanelOnReturn = true,
                                   .forgetsGroupsOnReturn = false,
                                   .cancelStopsCountdownAlways = false,
                                   .alone = LinkLook::Alone::Anyone,
                                   .cancelEndsGmStart = false,
                                   .invalidBalanceUnseats = true,
                                   .unseatLaysSeats = false,
                                   .missedTurnsWaitsForOk = false,
                                   .code3014 = LinkLook::Code3014::Away};

const LinkLook& linkLookOf(wire::Variant v) {
    switch (v) {
        case wire::Variant::Point:
            return kPointLink;
        case wire::Variant::Deal:
            return kDealLink;
        case wire::Variant::Pool:
            return kPoolLink;
        case wire::Variant::Tournament:
            break;
    }
    return kTournamentLink;
}

constexpr int kHandStartCancelled = 3005, kInvalidBalance = 3007, kTurnsMissed = 3009,
              kTableBalanceLow = 3012, kMainBalanceLow = 3013, kUnseated = 3014;
// The board is emptied of a cancelled hand this long after the server's word.
constexpr platform::Millis kClearCancelledHand = 200;

}  // namespace

void Rummy_View::socketdisconnected() {
    const LinkLook& look = linkLookOf(variant_.variant());
    // Cut off, the player can act at nothing here; the server's resend at the return says what waits.
    noTurnWaiting();
    if (look.flagsLinkDown) st_.round.isSocketDisconnected = true;
    if (look.lostText)
        layout_.child(QStringLiteral("disconnectionTxt")).setText(QString::fromLatin1(look.lostText));
    if (look.keepsTableOnLoss) return lossKeepingTable();
    try {
        lossEmptyingTable();
    } catch (...) {
        if (look.lostMessageDespiteFailure) panels_.show(MsgState::LinkLost);
        throw;
    }
}

// The old table stays in sight with its hand frozen; only the next hand's countdown and the results,
// whose table is over, are set up afresh. The turn clock goes on until the link returns.
void Rummy_View::lossKeepingTable() {
    gestures_.cancel();
    gestures_.DisablePlayingCardSet();
    if (panels_.message() == MsgState::Countdown) {
        roundCountdown_.stop();
        resetView();
        panels_.show(MsgState::LinkLost);
    }
    closeOpenDecisionOnLoss();
    st_.round.DeclareFlag = false;
    if (results_.isShown()) resetView();
    if (platform::NodeRef shown = board_.named(QStringLiteral("LastCard"))) board_.remove(shown);
    if (buyIn_) buyIn_->linkLost();
    panels_.show(MsgState::LinkLost);
    panels_.decide(DecisionState::None);
    st_.seating.IAMSeatUnreserve = true;
    hideScorePanelButtons();
    selectionButtons_.clearSelection();
}

// An open question is answered No, as the player would have: none of its answers can reach the server.
void Rummy_View::closeOpenDecisionOnLoss() {
    switch (panels_.decision()) {
        case DecisionState::Leave:
            leave_.closeIfOpen();
            break;
        case DecisionState::Finish:
            dntWantToFinish();
            arrangement_.CheckEmptyGroups();
            break;
        case DecisionState::Declare:
            declaration_.RefusetoDeclare();
            break;
        case DecisionState::Drop:
        case DecisionState::DropAlso:
            drop_.RefusetoDrop();
            break;
        default:
            break;
    }
}

void Rummy_View::lossEmptyingTable() {
    const LinkLook& look = linkLookOf(variant_.variant());
    if (look.freezesOnLoss) gestures_.DisablePlayingCardSet();
    st_.round.DeclareFlag = false;
    roundCountdown_.stop();
    results_.ClearResultpanel();
    if (look.closesLastHandOnLoss) results_.CloseLastHistory();
    // The game's end panels close unanswered: a player cut off asks for no seat.
    if (decisions_) decisions_->linkLost();
    disposeView();
    if (platform::NodeRef shown = board_.named(QStringLiteral("LastCard"))) board_.remove(shown);
    board_.clear();
    for (int i = 0; i < look.validityMarks; ++i)
        layout_.child(QStringLiteral("validness_%1").arg(i)).gotoAndStop(1);
    init();
    if (look.dropsSelectionOnLoss) selectionButtons_.clearSelection();
    panels_.show(MsgState::LinkLost);
    panels_.decide(DecisionState::None);
    if (look.redecidesSeatOnLoss) {
        layout_.child(QStringLiteral("scorepanel/btnDeclare")).setVisible(false);
        st_.seating.IAMSeatUnreserve = true;
    }
    hideScorePanelButtons();
}

void Rummy_View::hideScorePanelButtons() {
    const platform::NodeRef panel = layout_.child(QStringLiteral("scorepanel"));
    if (!panel) return;
    for (const QString& name : {QStringLiteral("btnDropGame"), QString::fromLatin1(variant_.dropShadow),
                                QStringLiteral("btnDeclare")})
        if (platform::NodeRef part = panel.child(name)) part.setVisible(false);
}

void Rummy_View::resetView() {
    disposeView();
    init();
}

void Rummy_View::socketconnected() {
    const LinkLook& look = linkLookOf(variant_.variant());
    if (look.flagsLinkDown) st_.round.isSocketDisconnected = false;
    if (look.backText)
        layout_.child(QStringLiteral("disconnectionTxt")).setText(QString::fromLatin1(look.backText));
    turnClock_.stopShowCountdown();
    const bool returned = linkWasUp_;
    linkWasUp_ = true;
    if (returned) {
        ClearTableData();
        st_.seating.Watcher = true;
        st_.seating.MySeatId = 0;
        st_.hand.youDeclared = false;
        st_.hand.FinishPopupQuestion = false;
        if (look.opensAllSeatsOnReturn) completelyEnableAllSeat();
    }
    switch (look.returnMessage) {
        case LinkLook::ReturnMessage::Kept:
            break;
        case LinkLook::ReturnMessage::None:
            panels_.show(MsgState::None);
            break;
        case LinkLook::ReturnMessage::NoneUnlessPromotedOrAfterResults:
            if (!panels_.showsAnyOf({MsgState::DeclaredOrPromoted, MsgState::NotReloaded}))
                panels_.show(MsgState::None);
            break;
    }
    // The other players' records and the result panel go with the hand they belonged to.
    results_.linkRestored();
    if (look.closesWinPanelOnReturn && decisions_) decisions_->linkBack();
    if (look.forgetsGroupsOnReturn) {
        st_.hand.cards = Hand{};
        edges_.armOpenCards();
    }
}

void Rummy_View::errordetails() {
    const LinkLook& look = linkLookOf(variant_.variant());
    const std::optional<QStringList> f = model_.geterrorINFOArray();
    if (!f) return;
    const std::optional<double> code = platform::readNumber(f->value(1));
    if (!code) return;
    // A code that is no whole number matches none.
    switch (platform::wholeIntOf(code).value_or(0)) {
        case kHandStartCancelled:
            return handStartCancelled();
        case kInvalidBalance:
            if (look.invalidBalanceUnseats) {
                noTurnWaiting();
                st_.seating.Watcher = true;
                st_.seating.MySeatId = 0;
                resetView();
                if (look.unseatLaysSeats) seats_.SeatArrangement();
            }
            return informationOk_.show(DecisionState::InvalidBalance);
        case kTurnsMissed:
            // Out of the game: its turns go on without the player, and may not come at all.
            noTurnWaiting();
            st_.hand.youDeclared = true;
            if (!look.missedTurnsWaitsForOk) return missedTurns_.turnsMissed();
            st_.round.threeTurnMisdFlag = true;
            layout_.child(QStringLiteral("btnIMBack")).setVisible(false);
            st_.seating.isSeatReserved = false;
            st_.seating.OldAmountOnTable = 0;
            return informationOk_.show(DecisionState::TurnsMissed);
        case kTableBalanceLow:
            // A Point player who holds a seat may still add chips to it.
            if (variant_.seatsHoldChips && st_.seating.MySeatId > 0) return;
            st_.round.tableBalanceLow = true;
            st_.seating.OldAmountOnTable = 0;
            return informationOk_.show(DecisionState::LowTableBalance);
        case kMainBalanceLow:
            st_.round.tableBalanceLow = true;
            return informationOk_.show(DecisionState::MainBalanceLow);
        case kUnseated:
            if (look.code3014 == LinkLook::Code3014::Away) {
                return presence_.awayReported(f->value(3));
            }
            if (look.code3014 == LinkLook::Code3014::TieRound) st_.round.tieRound = true;
            noTurnWaiting();
            st_.seating.Watcher = true;
            st_.seating.MySeatId = 0;
            resetView();
            seats_.SeatArrangement();
            if (look.code3014 == LinkLook::Code3014::TieRound) return DisableAllSeat();
            return informationOk_.show(DecisionState::PoorNetwork);
        default:
            return;  // the codes this table has nothing to say about
    }
}

// The server called off the coming hand: its countdown and deal stop, and its board empties a moment
// later.
void Rummy_View::handStartCancelled() {
    const LinkLook& look = linkLookOf(variant_.variant());
    if (look.cancelEndsGmStart) st_.round.isGmStart = false;
    if (look.cancelStopsCountdownAlways || panels_.message() == MsgState::Countdown) roundCountdown_.stop();
    switch (look.alone) {
        case LinkLook::Alone::Never:
            panels_.show(MsgState::None);
            break;
        case LinkLook::Alone::Seated:
        case LinkLook::Alone::Anyone:
            if (panels_.message() != MsgState::OtherDeclared &&
                (look.alone == LinkLook::Alone::Anyone || st_.seating.MySeatId != 0))
                panels_.show(MsgState::Alone);
            break;
    }
    deal_.cancel();
    cleartabletimeout_ = display_.clock().after(kClearCancelledHand, [this] {
        guardedStep(reporter(), "ERRORLOG :ClearTableData", [this] { ClearTableData(); });
    });
}

}  // namespace table::view
