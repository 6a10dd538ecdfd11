#pragma once
// The hand's action buttons follow the selection: Discard above the one selected card of a full hand
// and Finish on its spot, Group above the card selected last while two or more are selected. Only a tap
// on a card places a button; every other step only hides them.

#include <optional>
#include <vector>

#include <QPointF>

#include "platform/display_node.h"
#include "table/view/hand/hand_view.h"
#include "table/view/view_state.h"
#include "table/view/view_variant.h"

namespace table::view {

// The button row above the hand.
inline constexpr double kSelectionButtonsY = 560;

struct SelectionButtonPlaces {
    std::optional<QPointF> discard;
    std::optional<double> finishX;
    std::optional<QPointF> group;
    bool operator==(const SelectionButtonPlaces&) const = default;
};

// Where the buttons stand for the selected cards' x, in selection order, with `cards` in the hand.
SelectionButtonPlaces selectionButtonPlaces(const std::vector<double>& selectedXs, int cards,
                                            const ViewVariant& variant);

class SelectionButtons {
  public:
    SelectionButtons(const ViewVariant& variant, platform::NodeRef layout, ViewState& state, HandView& view)
        : variant_(variant), layout_(layout), st_(state), view_(view) {}

    // After a tap toggled a card.
    void update();
    // Discard, Finish, Group and the add-here buttons leave the screen.
    void hideAll();
    // Ends the selection: the cards lose their tint and mark, and the buttons go.
    void clearSelection();

  private:
    const ViewVariant& variant_;
    platform::NodeRef layout_;
    ViewState& st_;
    HandView& view_;
};

}  // namespace table::view
