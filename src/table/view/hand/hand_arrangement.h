#pragma once
// The regroup pass that follows every change of the hand: the groups are closed up, laid out on the hand
// row, judged as melds and counted, the validity marks and the points are shown, the drop button is
// offered where the table allows it, and the grouping is reported to the server. Also the building of
// the dealt hand, sorted by suit.

#include <functional>

#include "platform/display_node.h"
#include "table/rules/group_points.h"
#include "table/view/hand/hand_view.h"
#include "table/view/screen/guarded_step.h"
#include "table/view/screen/panels.h"
#include "table/view/view_state.h"
#include "table/view/view_variant.h"

namespace table::view {

class HandArrangement {
  public:
    HandArrangement(const ViewVariant& variant, platform::NodeRef layout, ViewState& state, HandView& view,
                    Panels& panels, std::function<void()> reportGrouping,
                    std::function<void(const HandLayout&)> enableHand, Report report)
        : variant_(variant),
          layout_(layout),
          st_(state),
          view_(view),
          panels_(panels),
          reportGrouping_(std::move(reportGrouping)),
          enableHand_(std::move(enableHand)),
          report_(std::move(report)) {}

    // Each of the pass's three steps reports its own failure to the server: a failed compaction ends the
    // pass, a failed layout still leaves the hand counted, reported and enabled.
    void CheckEmptyGroups();
    // The dealt faces become the working hand, grouped by suit.
    void OnSort(const std::vector<int>& faces);
    // The drop button shows where the hand as it stands allows it, and hides with 14 cards.
    void showDropButton();

  private:
    // Count, drop button, anchors, the groups on the hand row and their meld flags.
    void repositionAllSet(bool sixthHeldCards);
    // The points of each group, counted afresh for this pass.
    void calculatePoints();
    // The hand's points, validity marks, score text, the grouping report and enabling the hand; a
    // failure here skips the steps after it.
    void completePoints(const rules::GroupTotals& totals);
    void offerDropAtDeal();

    const ViewVariant& variant_;
    platform::NodeRef layout_;
    ViewState& st_;
    HandView& view_;
    Panels& panels_;
    std::function<void()> reportGrouping_;
    std::function<void(const HandLayout&)> enableHand_;
    Report report_;
    // The last layout made; a failed layout leaves the one before.
    HandLayout laid_;
};

}  // namespace table::view
