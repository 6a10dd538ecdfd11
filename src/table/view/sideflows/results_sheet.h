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

// A new panel named `name` showing `sheet`; its rows are named "row1", "row2" and so on. A row's card
// that is no card is reported as the card writer's failure and ends that row's cards.
platform::Node drawResultSheet(platform::Display& display, const ResultsLook& look, const QString& name,
                               const ResultSheet& sheet, bool lastHand, const Report& report);

}  // namespace table::view
