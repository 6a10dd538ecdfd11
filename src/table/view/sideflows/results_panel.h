#pragma once
// The results of a hand: the rows the server sends for it, the panel that shows them once the winner is
// named, its close and show-again buttons, and the end of its display (a delay after the hand, another
// after the game, the next hand's countdown, or a change of the link). Deal and Pool tables also keep
// the last finished hand, which the player may open again.

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/clock.h"
#include "platform/display.h"
#include "platform/signal.h"
#include "table/view/screen/guarded_step.h"
#include "table/view/screen/panels.h"
#include "table/view/sideflows/results_sheet.h"
#include "table/view/view_state.h"

namespace table::view {

class ResultsPanel {
  public:
    struct Hooks {
        // Clears the table of cards, buttons and turn marks.
        std::function<void()> clearTable;
        // An open drop, leave or finish question closes as its No would.
        std::function<void()> closeQuestions;
        // The panels' close buttons go through the table's buttons.
        std::function<void(const QString& name)> button;
        // Point: the leave-after-this-hand box is ticked; the table is then left through the game link.
        std::function<bool()> leavesAfterHand;
        std::function<void()> leaveTable;
        // The end of the display closes the panels of the game's end, unanswered.
        std::function<void()> closeGameEnd;
        // Tournament: the end of the display empties the card layer and takes the decks off the table.
        std::function<void()> clearBoard;
    };
    ResultsPanel(const ResultsLook& look, platform::Display& display, platform::NodeRef layout,
                 Panels& panels, ViewState& state, Hooks hooks, Report report);

    // A RUMMY: one more row for this hand's results; nothing is drawn yet.
    void takeRow(const QStringList& fields);
    // WINNERPOINT: clears the table and opens the panel with the rows received, the winner's amount on
    // the row of `winnerNick` (the winner's seat's player), and arms the end of the display.
    void showResults(const QString& wonAmount, const QString& winnerNick);
    // SHOWWINNER: the game is over; its own delay also ends the display. An answer to the game's end
    // cancels that delay, so that it cannot clear what follows the answer.
    void armGameEnd();
    void cancelGameEnd() { showwinnertimeout_.cancel(); }
    // The panels' close button: the last hand goes, the live panel moves aside.
    void hideResults();
    // The message panel's button: the live panel comes back.
    void ShowResultAgain();
    // The end of the display, by whichever delay comes first.
    void AutoClearedResult();
    // The next hand's countdown ran out, or the link changed: the live panel goes, nothing else.
    void ClearResultpanel();
    // The link is back: the rows received and the panel go, and the rows' y cursor is back at its start;
    // whatever comes next comes from the server.
    void linkRestored();
    // The last hand's button: opens the last finished hand unless a results panel is on the table or
    // that hand ended with its joker unknown.
    void openLastHand();
    void CloseLastHistory();
    // The table is set up for another hand: the rows received go; the panel and the last hand stay.
    void tearDown();

    bool isShown() const;
    platform::NodeRef panel() const { return live_; }
    platform::NodeRef lastHandPanel() const { return last_; }
    std::size_t rowsReceived() const { return OthersInfoArray.size(); }
    double rowsCursor() const { return ypos; }

  private:
    void CallResultPanel(const ResultSheet& sheet);
    void removeLive();
    void endMessage();

    const ResultsLook& look_;
    platform::Display& display_;
    platform::NodeRef layout_;
    Panels& panels_;
    ViewState& st_;
    Hooks hooks_;
    Report report_;
    std::vector<QStringList> OthersInfoArray;
    platform::Node live_;
    platform::Node last_;
    // Each panel's cards, drawn over the frames after it opens.
    std::unique_ptr<SheetCards> liveCards_;
    std::unique_ptr<SheetCards> lastCards_;
    bool liveShown_ = false;
    double ypos = 0;
    platform::Subscription close_;
    platform::Subscription lastClose_;
    platform::Subscription showAgain_;
    platform::Pending resulttimeout_;
    platform::Pending showwinnertimeout_;
    // The last finished hand, as its panel showed it (Deal, Pool).
    std::optional<ResultSheet> lastHand_;
};

}  // namespace table::view
