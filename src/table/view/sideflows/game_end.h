#pragma once
// Where the results meet the decisions at the end of a game (Deal, Pool and Tournament tables). The
// results dispatch SHOWWINNER and end the display of a hand's results; the end-of-game decisions fill
// these in to open and close their panels. Either may be left empty.

#include <functional>

namespace table::view {

struct GameEnd {
    // SHOWWINNER came (the model holds its fields): the win panel opens. The results have armed their
    // own delay for it already and, at a Tournament table, cleared the table.
    std::function<void()> showWinner;
    // The results' display ended by its delay: the win panel, and Pool's rejoin offer, close unanswered.
    std::function<void()> closePanels;
};

}  // namespace table::view
