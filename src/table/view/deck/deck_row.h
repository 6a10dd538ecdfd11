#pragma once
// The deck row: the cut joker lying beside the closed deck, the closed deck, the open pile and the finish
// slot, put on the table for a hand and taken away again.

#include <vector>

#include "platform/display.h"
#include "table/view/screen/guarded_step.h"
#include "table/view/view_state.h"
#include "table/view/view_variant.h"

namespace table::view {

class DeckRow {
  public:
    // Where a failing operation is reported, under its own word; the caller's work goes on.
    Report report;

    DeckRow(const ViewVariant& variant, platform::Display& display, platform::NodeRef layout,
            ViewState& state)
        : variant_(variant), display_(display), layout_(layout), st_(state) {}

    // Shows the cut card `code` (0 to 52) beside the closed deck and takes the hand's wild rank from it.
    void DisplayJoker(int code);
    void AllDeckonPos();
    void dislocateAllDeckbyPos();
    // Removes the cut cards and their marks.
    void clearJoker() { cutCards_.clear(); }

  private:
    const ViewVariant& variant_;
    platform::Display& display_;
    platform::NodeRef layout_;
    ViewState& st_;
    std::vector<platform::Node> cutCards_;
    // Pool's set panel, on the table while a seated player's decks are.
    platform::Node setPanel_;
};

}  // namespace table::view
