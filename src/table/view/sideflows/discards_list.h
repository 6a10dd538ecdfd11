#pragma once
// The list of the hand's discards: a panel that slides in from the right edge with each player's name
// and, beneath it, that player's discards in the order made. It is filled from the discards the model
// keeps per seat, at each opening and at each new open deck, so an open list follows the game. A long
// list scrolls.

#include <QList>
#include <functional>
#include <vector>

#include "platform/clock.h"
#include "platform/display.h"
#include "platform/signal.h"
#include "table/view/screen/guarded_step.h"
#include "table/view/sideflows/results_look.h"
#include "table/view/sideflows/scroller.h"
#include "table/view/view_state.h"

namespace table::view {

// Where the k-th discard of a row lies inside the row: a line of 30 from the first card's x, 50 apart;
// then each next line from x 0, 55 lower.
QPointF discardPlace(int k, double firstX);
// The lines a row of `count` discards takes (one at least).
int discardLines(int count, double firstX);

class DiscardsList {
  public:
    using SeatDiscards = std::function<QList<int>(int seat)>;
    DiscardsList(const ResultsLook& look, platform::Display& display, platform::NodeRef layout,
                 ViewState& state, SeatDiscards discards, Report report);

    // A tap on the discards icon: opens the list, or takes an open one away at once.
    void OpenCardList();
    // The panel's close button: the list slides out.
    void closeDiscardedCards();
    // The rows drawn again from the discards kept.
    void setCardsArray();
    // A new open deck: an open list's rows follow it, and an empty pile empties them where the table
    // says so; a closed list lets its rows go until it opens.
    void openDeckChanged(bool pileHasCards);
    // The table is cleared at the hand's end: the rows empty, the panel stays.
    void emptyRows();
    // The table is set up again: the panel goes and the list is closed.
    void tearDown();

    bool isOnTable() const;
    platform::NodeRef panel() const { return panel_; }
    const Scroller& rows() const { return rows_; }

  private:
    void removeDiscardedCards();
    std::vector<const SeatRecord*> listed() const;

    const ResultsLook& look_;
    platform::Display& display_;
    platform::NodeRef layout_;
    ViewState& st_;
    SeatDiscards discards_;
    Report report_;
    platform::Node panel_;
    Scroller rows_;
    platform::Subscription close_;
    platform::Pending slide_;
};

}  // namespace table::view
