#pragma once
// The decisions at the end of a game: the win panel (Deal and Pool ask whether to play the next game
// here; Tournament tells the player's own outcome), Pool's offer to rejoin after elimination, and Pool's
// split of the prize by deal (the request and the vote). Each panel is opened by the server and answered
// by a tap; every answer goes to the server as one command.

#include <QString>
#include <QStringList>
#include <functional>

#include "link/variant.h"
#include "platform/clock.h"
#include "platform/display.h"
#include "platform/signal.h"
#include "table/view/screen/guarded_step.h"
#include "table/view/screen/panels.h"
#include "table/view/view_state.h"

namespace table::view {

// What tells the three tables' end-of-game decisions apart.
struct EndOfGameLook {
    // The win panel's face: 2 Deal, 3 Pool, 4 Tournament.
    int panelState;
    // What follows the winner's points on the panel.
    const char* pointsWord;
    // The panel tells the player's own place in a tournament instead of asking about the next game.
    bool tellsOutcome;
    // An answer stops the countdown to the next hand.
    bool answerStopsCountdown;
    // The player watches from the opening on (Deal), or from every closing on (Pool).
    bool openingWatches;
    bool closingWatches;
    // A table reset takes an open panel away.
    bool resetRemovesPanel;
};

inline constexpr EndOfGameLook kDealEnd{.panelState = 2,
                                        .pointsWord = " points",
                                        .tellsOutcome = false,
                                        .answerStopsCountdown = true,
                                        .openingWatches = true,
                                        .closingWatches = false,
                                        .resetRemovesPanel = true};
inline constexpr EndOfGameLook kPoolEnd{.panelState = 3,
                                        .pointsWord = " Points",
                                        .tellsOutcome = false,
                                        .answerStopsCountdown = false,
                                        .openingWatches = false,
                                        .closingWatches = true,
                                        .resetRemovesPanel = false};
inline constexpr EndOfGameLook kTournamentEnd{.panelState = 4,
                                              .pointsWord = "",
                                              .tellsOutcome = true,
                                              .answerStopsCountdown = true,
                                              .openingWatches = false,
                                              .closingWatches = false,
                                              .resetRemovesPanel = false};

// The end-of-game decisions of a table; Point tables have none.
inline constexpr const EndOfGameLook* endOfGameLookOf(wire::Variant v) {
    switch (v) {
        case wire::Variant::Point:
            return nullptr;
        case wire::Variant::Deal:
            return &kDealEnd;
        case wire::Variant::Pool:
            return &kPoolEnd;
        case wire::Variant::Tournament:
            break;
    }
    return &kTournamentEnd;
}

// The win panel's background (1 a win, 2 promoted, 3 out) and text for a tournament player's outcome,
// read from the fields of the server's winner command (item 0 the word). Flags other than "Y" and "N"
// leave the panel as drawn: no background and no text.
struct TournamentOutcome {
    int background = 0;
    QString text;
    bool promoted = false;
};
TournamentOutcome tournamentOutcome(const QStringList& fields);

class EndOfGame {
  public:
    struct Hooks {
        std::function<void(const QString& word, const QStringList& fields)> send;
        // Leaves the table: the server is told and the link closes.
        std::function<void()> kickout;
        // The result display: whether its panel is on the table, and its end (which closes this
        // class's panels through `resultsCleared`). It also times the win panel; an answer cancels that.
        std::function<bool()> resultsShown;
        std::function<void()> autoClearedResult;
        std::function<void()> cancelTimeOut;
        std::function<void()> stopCountdown;
        std::function<void()> clearBoard;
        std::function<void()> seatArrangement;
        // Tournament: the I'm-back prompt closes unanswered and nobody is away any more.
        std::function<void()> forgetAway;
        std::function<int()> tableId;
    };
    EndOfGame(const EndOfGameLook& look, platform::Display& display, platform::NodeRef layout, Panels& panels,
              ViewState& state, Hooks hooks, Report report);

    // The server's winner command: opens the win panel, replacing one still shown.
    void showWinner(const QStringList& fields);
    bool winPanelShown() const { return winPanel_.valid(); }
    // Takes the win panel away unanswered; nothing is sent.
    void CloseShowWinPanel();
    // The result display ended: the panels of this class go with it, unanswered.
    void resultsCleared();
    // The link went down, or came back: open panels close unanswered and the player watches.
    void linkLost();
    void linkBack() { CloseShowWinPanel(); }
    // The table is cleared for the next hand.
    void tearDown();

    // Pool: the server offers a rejoin after elimination.
    void rejoin(const QStringList& fields);
    bool rejoinShown() const { return rejoinPanel_.valid(); }
    void CloseRejoinPanel();
    // Pool: the server offers to ask for a split, then asks every player to vote on it.
    void askForDeal();
    void dealing();
    // The own turn has begun: an open vote closes unanswered.
    void closeDealSplit();

  private:
    void WinPanelDecesion(const QString& button);
    void openWinPanel();
    void offerNextGame(const QStringList& fields);
    void tellOutcome(const QStringList& fields);
    void RejoinDecesion(const QString& button);
    void ChangeDealBox();
    void DecideDeal(const QString& button);
    void sendSeatRequest(const char* word);

    const EndOfGameLook& look_;
    platform::Display& display_;
    platform::NodeRef layout_;
    Panels& panels_;
    ViewState& st_;
    Hooks hooks_;
    Report report_;
    platform::Node winPanel_;
    platform::Node rejoinPanel_;
    platform::Subscriptions winButtons_;
    platform::Subscriptions rejoinButtons_;
    platform::Subscription askForDeal_;
    platform::Subscriptions splitButtons_;
    // The current win panel was answered; it asked nothing (or the link went while it was shown).
    bool isDecesion_ = false;
    bool isWatcher_ = false;
};

}  // namespace table::view
