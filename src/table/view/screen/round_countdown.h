#pragma once
// The countdown to the next hand: the seconds on the message panel, the view's reset for the coming hand
// once it nears, and the end of the countdown.

#include <functional>

#include "platform/clock.h"
#include "platform/display_node.h"
#include "table/view/screen/guarded_step.h"
#include "table/view/screen/panels.h"
#include "table/view/view_state.h"
#include "table/view/view_variant.h"

namespace table::view {

class RoundCountdown {
  public:
    // `resetView` clears the table and sets it up again for the coming hand.
    RoundCountdown(const ViewVariant& variant, platform::Clock& clock, Panels& panels,
                   platform::NodeRef layout, ViewState& state, std::function<void()> resetView,
                   Report report);

    // Starts counting `seconds` down; a Point table's running countdown counts on from the new value,
    // the others start afresh.
    void start(double seconds);
    void stop();
    bool running() const { return startTimer_.running(); }
    double secondsLeft() const { return startTimeinSec_; }
    // The toss has come: if this countdown has not reset the view yet, it does so now.
    void beforeToss();
    // Runs when the countdown reaches 0.
    std::function<void()> ended;
    // Runs when the coming hand nears, before the view's reset, also where no reset follows: the last
    // hand's result rows are no rows of the next.
    std::function<void()> nearing;

  private:
    void StartTimerFun();
    void RoundDelay();
    void hideTurnMarks();

    const ViewVariant& variant_;
    Panels& panels_;
    platform::NodeRef layout_;
    ViewState& st_;
    std::function<void()> resetView_;
    Report report_;
    platform::Timer startTimer_;
    double startTimeinSec_ = 0;
    // Whether this countdown has reset the view; set by the first tick of 4 seconds or less.
    bool resetDone_ = true;
};

}  // namespace table::view
