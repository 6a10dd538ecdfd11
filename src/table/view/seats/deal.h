#pragma once
// The deal of the player's hand: a card back slides in along the hand row, the backs take their places,
// turn face up one after another, and the hand is then handed over to be sorted. Every step of a deal
// is owned by the deal, so a clear, a reset or a new deal cancels what is still to come.

#include <functional>
#include <vector>

#include "platform/clock.h"
#include "platform/display.h"
#include "table/view/deck/board.h"
#include "table/view/seats/toss.h"
#include "table/view/view_state.h"
#include "table/view/view_variant.h"

namespace table::view {

inline constexpr double kHandRow = 780;

class Deal {
  public:
    struct Hooks {
        // Puts the deck row on the table and the open pile's card back on the board.
        std::function<void()> placeDecks;
        std::function<void()> restoreOpenCard;
        // The seats' statuses once the hand is under way.
        std::function<void()> showStatus;
        // The dealt faces, in dealt order, to be built into the sorted hand.
        std::function<void(const std::vector<int>& faces)> OnSort;
        // A failing step is reported under its own word and stops there.
        std::function<void(const QString& label, const QString& text)> report{};
    };

    Deal(const ViewVariant& variant, platform::Display& display, platform::NodeRef layout, Board& board,
         Toss& toss, ViewState& state, Hooks hooks);

    // The hand has arrived as card codes: the deal starts after the variant's delay.
    void start(const std::vector<int>& codes);
    void cancel() { scope_.clear(); }
    bool pending() const { return scope_.size() > 0; }
    const std::vector<platform::NodeRef>& boxes() const { return boxes_; }
    const std::vector<int>& SortArray() const { return sortArray_; }

  private:
    void OnDeal();
    void callAllCards(platform::NodeRef slidIn);
    void RealDeal();
    void CodeToRotateCards();

    const ViewVariant& variant_;
    platform::Display& display_;
    platform::NodeRef layout_;
    Board& board_;
    Toss& toss_;
    ViewState& st_;
    Hooks hooks_;
    platform::Scope scope_;
    std::vector<int> codes_;
    std::vector<int> sortArray_;
    std::vector<platform::NodeRef> boxes_;
};

}  // namespace table::view
