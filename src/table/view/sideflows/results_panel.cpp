/*
 * Gathers the rows of a hand and, once the winner is named, turns them into one sheet, draws it as
 * the live panel and arms the delay that ends its display. The delays, the close button and the
 * show-again button then act on that live panel. Hiding moves it off screen and keeps it; removal
 * drops its subscriptions, its cards and then its node. Where the last hand is kept, the same
 * sheet is trimmed and stored, and openLastHand draws a second panel from it.
 */
#include "table/view/sideflows/results_panel.h"

#include <algorithm>

#include "table/view/seats/seat_places.h"

namespace table::view {
namespace {

const QString kLive = QStringLiteral("History_MC");
const QString kLast = QStringLiteral("LastHistory_MC");
// Both panels name their close button alike and pass the same name to the button hook, so the
// receiver cannot tell them apart; hideResults therefore deals with both panels.
const QString kClose = QStringLiteral("Close_btn");
// The last hand keeps six rows, one per seat.
constexpr std::size_t kLastHandRows = 6;

}  // namespace

ResultsPanel::ResultsPanel(const ResultsLook& look, platform::Display& display, platform::NodeRef layout,
                           Panels& panels, ViewState& state, Hooks hooks, Report report)
    : look_(look),
      display_(display),
      layout_(layout),
      panels_(panels),
      st_(state),
      hooks_(std::move(hooks)),
      report_(std::move(report)) {}

void ResultsPanel::takeRow(const QStringList& fields) {
    OthersInfoArray.push_back(fields);
}

void ResultsPanel::showResults(const QString& wonAmount, const QString& winnerNick) {
    ResultSheet sheet;
    // The received rows are read here, not emptied: they stay until tearDown or linkRestored
    // clears them.
    sheet.rows = panelRows(OthersInfoArray, look_.keepsLastHand);
    sheet.winner = winnerRow(sheet.rows, winnerNick);
    sheet.wonAmount = wonAmount;
    sheet.jokerFace = st_.hand.tempJCardNo;
    // Joker and hand number are copied before CallResultPanel runs the clearTable hook, so the
    // sheet does not depend on what that hook leaves on the table.
    sheet.handId = layout_.child(QStringLiteral("handID_txt")).text();
    // A failure while drawing ends inside this step, so the delay below is still armed.
    guardedStep(report_, "ERRORLOG :CallResultPanel", [&] { CallResultPanel(sheet); });
    // This answer only picks the length of the delay; AutoClearedResult asks the hook again when
    // the delay runs out.
    const bool leaving = look_.leaveAfterHand && hooks_.leavesAfterHand && hooks_.leavesAfterHand();
    if (look_.leaveAfterHand)
        for (const char* box : {"LastGameCheckBox", "lastGameInfo"})
            layout_.child(QString::fromLatin1(box)).setVisible(false);
    resulttimeout_ = display_.clock().after(leaving ? look_.leavingEndDelay : look_.endDelay,
                                            [this] { AutoClearedResult(); });
    if (!look_.keepsLastHand) return;
    if (sheet.rows.size() > kLastHandRows) sheet.rows.resize(kLastHandRows);
    // With seven rows and the winner at index 6, the cut leaves indices 0 to 5, so the winner is
    // dropped and the kept hand shows no win mark.
    if (sheet.winner && *sheet.winner >= kLastHandRows) sheet.winner.reset();
    lastHand_ = std::move(sheet);
}

void ResultsPanel::CallResultPanel(const ResultSheet& sheet) {
    CloseLastHistory();
    if (hooks_.clearTable) hooks_.clearTable();
    st_.hand.CallResultPanelFlag = true;
    // Must come before the new show-again subscription is stored, because removeLive resets that
    // one too.
    removeLive();
    panels_.show(MsgState::ResultReady);
    showAgain_ = layout_.child(QStringLiteral("ResultYes")).onRelease([this](platform::PointerEvent&) {
        ShowResultAgain();
    });
    if (hooks_.closeQuestions) hooks_.closeQuestions();
    DrawnSheet drawn = drawResultSheet(display_, look_, kLive, sheet, false, report_);
    live_ = std::move(drawn.panel);
    layout_.addChild(live_);
    // The cards work on the node that live_ now owns, which is why removeLive drops them before
    // the node.
    liveCards_ =
        std::make_unique<SheetCards>(display_, look_, live_, sheet, std::move(drawn.cardRows), report_);
    liveShown_ = true;
    close_ = live_.child(kClose).onRelease([this](platform::PointerEvent&) { hooks_.button(kClose); });
}

void ResultsPanel::armGameEnd() {
    // A delay of zero or less arms nothing, and the display then ends by the hand's own delay.
    if (look_.gameEndDelay > 0)
        showwinnertimeout_ = display_.clock().after(look_.gameEndDelay, [this] { AutoClearedResult(); });
}

void ResultsPanel::hideResults() {
    CloseLastHistory();
    // The pending delays are left running, so a panel moved aside is still removed when one of
    // them ends.
    if (!liveShown_) return;
    live_.setX(kOffScreen);
    liveShown_ = false;
    close_.reset();
}

void ResultsPanel::ShowResultAgain() {
    guardedStep(report_, "ERRORLOG :ShowResultAgain", [this] {
        if (!live_) return;
        live_.setX(0);
        liveShown_ = true;
        // hideResults dropped this subscription, so the button needs a new one.
        close_ = live_.child(kClose).onRelease([this](platform::PointerEvent&) { hooks_.button(kClose); });
    });
}

void ResultsPanel::AutoClearedResult() {
    guardedStep(report_, "ERRORLOG :AutoClearedResult", [this] {
        // Whichever delay fired, both are cancelled, so the other cannot end the display a second
        // time.
        resulttimeout_.cancel();
        showwinnertimeout_.cancel();
        if (look_.leaveAfterHand && hooks_.leavesAfterHand && hooks_.leavesAfterHand()) {
            panels_.show(MsgState::None);
            if (hooks_.leaveTable) hooks_.leaveTable();
            panels_.decide(DecisionState::LeftTableOrDealSplit);
        } else {
            endMessage();
        }
        removeLive();
        if (hooks_.closeGameEnd) hooks_.closeGameEnd();
        if (look_.endClearsBoard && hooks_.clearBoard) hooks_.clearBoard();
        // Only a ResultReady message still standing is replaced; a message shown since then stays.
        if (look_.endMessage == ResultsLook::EndMessage::ResultReadyBecomesNotReloaded &&
            panels_.message() == MsgState::ResultReady)
            panels_.show(MsgState::NotReloaded);
    });
}

// A table kept in sight over a lost link keeps telling the loss until the link returns.
void ResultsPanel::endMessage() {
    switch (look_.endMessage) {
        case ResultsLook::EndMessage::NoneUnlessAlone:
            if (panels_.message() != MsgState::Alone) panels_.clearUnlessLinkLost();
            break;
        case ResultsLook::EndMessage::None:
            panels_.clearUnlessLinkLost();
            break;
        // Nothing is cleared here, since AutoClearedResult swaps this message itself after the
        // panel is gone.
        case ResultsLook::EndMessage::ResultReadyBecomesNotReloaded:
            break;
    }
    if (look_.endHidesDealer) layout_.child(QStringLiteral("DealerBtn")).setX(kOffScreen);
}

void ResultsPanel::ClearResultpanel() {
    guardedStep(report_, "ERRORLOG :ClearResultpanel", [this] {
        // Without these cancels a delay left over from the removed panel could still change the
        // message or leave the table.
        resulttimeout_.cancel();
        showwinnertimeout_.cancel();
        removeLive();
    });
}

void ResultsPanel::linkRestored() {
    // The stored last hand is not touched, so it can still be opened after the link returns.
    OthersInfoArray.clear();
    ypos = look_.returnRowsY;
    ClearResultpanel();
}

void ResultsPanel::removeLive() {
    close_.reset();
    showAgain_.reset();
    liveCards_.reset();
    live_.reset();
    liveShown_ = false;
}

void ResultsPanel::openLastHand() {
    // A hand whose joker the table never learnt is no last hand to show.
    if (live_ || last_ || !lastHand_ || lastHand_->jokerFace <= 0) return;
    DrawnSheet drawn = drawResultSheet(display_, look_, kLast, *lastHand_, true, report_);
    last_ = std::move(drawn.panel);
    layout_.addChild(last_);
    lastCards_ =
        std::make_unique<SheetCards>(display_, look_, last_, *lastHand_, std::move(drawn.cardRows), report_);
    lastClose_ = last_.child(kClose).onRelease([this](platform::PointerEvent&) { hooks_.button(kClose); });
}

void ResultsPanel::CloseLastHistory() {
    guardedStep(report_, "ERRORLOG :CloseLastHistory", [this] {
        // Only the panel goes; lastHand_ stays, so the same hand can be opened again.
        lastClose_.reset();
        lastCards_.reset();
        last_.reset();
    });
}

void ResultsPanel::tearDown() {
    OthersInfoArray.clear();
}

bool ResultsPanel::isShown() const {
    return liveShown_;
}

}  // namespace table::view
