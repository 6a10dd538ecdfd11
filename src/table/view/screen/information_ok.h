#pragma once
// The decision panel's notices (a weak connection, balances too low, missed turns) stay until the
// player taps their OK, or until the table shows another decision.

#include "platform/display_node.h"
#include "platform/signal.h"
#include "table/view/screen/guarded_step.h"
#include "table/view/screen/panels.h"

namespace table::view {

class InformationOk {
  public:
    InformationOk(platform::NodeRef layout, Panels& panels, Report report)
        : layout_(layout), panels_(panels), report_(std::move(report)) {}

    // Shows notice `s` and arms its OK; a state without an OK button is shown as it is.
    void show(DecisionState s);
    // The OK tapped: the panel closes.
    void RestoreDecisionPanel();

  private:
    platform::NodeRef layout_;
    Panels& panels_;
    Report report_;
    platform::Subscription ok_;
};

}  // namespace table::view
