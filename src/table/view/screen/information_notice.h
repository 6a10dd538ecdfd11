#pragma once
// The decision panel's notices that only inform (weak network, low table balance, turns missed, invalid
// or low balance): each shows with its OK button armed, and OK closes it.

#include "platform/display_node.h"
#include "platform/signal.h"
#include "table/view/screen/guarded_step.h"
#include "table/view/screen/panels.h"

namespace table::view {

class InformationNotice {
  public:
    InformationNotice(platform::NodeRef layout, Panels& panels, Report report);

    // Shows the notice with its OK armed; a state that is no notice shows nothing.
    void show(DecisionState notice);
    // The notice's OK: its button is unarmed and the panel closes.
    void RestoreDecisionPanel();

  private:
    platform::NodeRef layout_;
    Panels& panels_;
    Report report_;
    platform::Subscription ok_;
};

}  // namespace table::view
