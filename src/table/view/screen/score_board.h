#pragma once
// The score board of Deal and Tournament tables: for every player the chips all of them started with,
// the player's score in each deal so far and the total. The server sends the whole board whenever it
// changes; the player opens it from the score-board icon and closes it with its own button, and an
// open board is drawn again when new content arrives. Resets between hands leave it open. A game of
// more deals than the board shows at once scrolls its lines.

#include <QString>
#include <QStringList>
#include <vector>

#include "platform/display.h"
#include "platform/signal.h"
#include "table/view/screen/guarded_step.h"
#include "table/view/sideflows/scroller.h"

namespace table::view {

// The board holds six player columns.
inline constexpr int kScoreColumns = 6;

struct ScoreColumn {
    QString name;
    // The start chips, then one line per deal.
    QString chips;
    QString total;
};

// The board's texts read from the fields of a score-board command (item 0 the command word, then the
// number of deals, the start chips and one block per player: a name and a score for each deal).
struct ScoreRows {
    // "Start", then the deal numbers, one a line.
    QString deals;
    std::vector<ScoreColumn> players;
    // Why the reading stopped early; the columns read before it stand.
    QString fault;
};
ScoreRows scoreRows(const QStringList& fields);

class ScoreBoard {
  public:
    ScoreBoard(platform::Display& display, platform::NodeRef layout, Report report);

    bool isShown() const;
    // How far the deals' lines are scrolled up (0 at the top, negative below).
    double scrolled() const { return scroll_.offset(); }
    // Shows the board with the last content received, drawn afresh; a second tap never closes it.
    void ShowScoreBoard();
    void HideScoreBoard();
    // New content from the server: kept for the next opening, and drawn at once on a shown board.
    void takeContent(const QStringList& fields);

    // The last score-board command, split; empty until one arrives.
    QStringList ScoreboardArray;

  private:
    void fill();

    platform::NodeRef layout_;
    Report report_;
    platform::Node board_;
    // More deals than the board shows at once scroll under the names and above the totals.
    DragScroll scroll_;
    platform::Subscription close_;
};

}  // namespace table::view
