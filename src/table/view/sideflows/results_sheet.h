#pragma once
// Draws one results panel: the panel in its variant's face, the hand's joker and number, and a row per
// player with the win mark and the won amount on the winner's row. The live results and the last hand
// are drawn alike.

#include <QString>
#include <optional>
#include <vector>

#include "platform/display.h"
#include "table/view/screen/guarded_step.h"
#include "table/view/sideflows/result_rows.h"
#include "table/view/sideflows/results_look.h"

namespace table::view {

inline constexpr const char* kResultsAsset = "HistoryMC";
inline constexpr const char* kResultRowAsset = "HistoryRow";
inline constexpr const char* kWinMarkAsset = "WinningAnimMC";

// What a results panel shows.
struct ResultSheet {
    std::vector<ResultRow> rows;
    std::optional<std::size_t> winner;
    // The winner's amount, as it shows in the winner's row.
    QString wonAmount;
    // The cut joker's face (card code + 2); 0 when the hand's joker is not known.
    int jokerFace = 0;
    QString handId;
};

// Where the win mark stands in its row on the last hand's panel.
inline constexpr QPointF kLastHandWinMark{520, 20};

// A panel as first drawn: its rows with their texts and marks, the cards still to come.
struct DrawnSheet {
    platform::Node panel;
    // The rows, counted from 0, that stand ready for their cards: a row that failed before its cards
    // gets none.
    std::vector<std::size_t> cardRows;
};

// A new panel named `name` showing `sheet`; its rows are named "row1", "row2" and so on.
DrawnSheet drawResultSheet(platform::Display& display, const ResultsLook& look, const QString& name,
                           const ResultSheet& sheet, bool lastHand, const Report& report);

// The cards of a drawn panel's rows, a row per display frame from the next one on. A panel holds up
// to some 80 small cards, and making them all inside the command that shows the panel held that command
// up for a tenth of a second. A row's card that is no card is reported as the card writer's failure
// and ends that row's cards. Stops when dropped, with its panel.
class SheetCards {
  public:
    SheetCards(platform::Display& display, const ResultsLook& look, platform::NodeRef panel,
               const ResultSheet& sheet, std::vector<std::size_t> rows, Report report);
    SheetCards(const SheetCards&) = delete;
    SheetCards& operator=(const SheetCards&) = delete;
    bool pending() const { return next_ < rows_.size(); }

  private:
    void drawNext();

    platform::Display& display_;
    const ResultsLook& look_;
    platform::NodeRef panel_;
    std::vector<ResultRow> sheetRows_;
    std::vector<std::size_t> rows_;
    std::size_t next_ = 0;
    Report report_;
    platform::Pending frames_;
};

}  // namespace table::view
