#pragma once
// The leave button's question: a seated player in the middle of a show is refused for a moment;
// otherwise the decision panel asks whether to leave, and its Yes goes to the table's buttons.

#include <QString>
#include <functional>

#include "platform/clock.h"
#include "platform/display_node.h"
#include "platform/signal.h"
#include "table/view/screen/guarded_step.h"
#include "table/view/screen/panels.h"
#include "table/view/view_state.h"

namespace table::view {

enum class LeaveAnswer { Ask, Refuse, Ignore };

// What a tap on the leave button does, from the player's place, the show, the drop, whether the
// results have been opened, and what the message panel shows.
LeaveAnswer leaveAnswer(bool watcher, bool showUnderWay, bool dropped, bool resultsOpened, MsgState message);

class LeaveDecision {
  public:
    using ButtonTap = std::function<void(const QString& name)>;
    LeaveDecision(platform::Clock& clock, platform::NodeRef layout, Panels& panels, const ViewState& state,
                  ButtonTap onYes, Report report);

    // Closes another open question as its No would, before the leave question takes the panel.
    std::function<void()> refuseOpenQuestion;

    // The leave button tapped.
    void LeavetableDecision();
    // Closes the decision ("leavetableNo", or the table moving on while it shows).
    void RefusetoLeaveTable();
    // Closes the decision only if it is the one showing.
    void closeIfOpen();

  private:
    void ask();

    // How long the refusal shows. A second refusal does not extend the first's time.
    static constexpr platform::Millis kRefusalMs = 3000;

    platform::NodeRef layout_;
    Panels& panels_;
    const ViewState& st_;
    ButtonTap onYes_;
    Report report_;
    platform::Scope refusals_;
    platform::Subscriptions answers_;
};

}  // namespace table::view
