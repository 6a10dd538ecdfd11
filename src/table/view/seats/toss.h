#pragma once
// The toss before the deal: each seat's drawn card face up before its seat, and who starts.

#include <vector>

#include "platform/display.h"
#include "table/view/deck/board.h"
#include "table/view/screen/guarded_step.h"
#include "table/view/view_state.h"
#include "table/view/view_variant.h"

namespace table::view {

class Toss {
  public:
    // Where a failing operation is reported, under its own word; the caller's work goes on.
    Report report;

    Toss(const ViewVariant& variant, platform::Display& display, platform::NodeRef layout, Board& board)
        : variant_(variant), display_(display), layout_(layout), board_(board) {}

    // Shows `entries` and names the starter from `players`.
    void TossToPlay(const std::vector<TossEntry>& entries, int starter,
                    const std::vector<SeatRecord>& players);
    // Takes the toss cards off the table and hides the starter's notice.
    void clear();
    const std::vector<platform::NodeRef>& cards() const { return cards_; }

  private:
    const ViewVariant& variant_;
    platform::Display& display_;
    platform::NodeRef layout_;
    Board& board_;
    std::vector<platform::NodeRef> cards_;
};

}  // namespace table::view
