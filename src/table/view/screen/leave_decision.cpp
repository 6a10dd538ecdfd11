/*
 * Decides what a tap on the leave button does and runs the question that may follow.
 * LeavetableDecision passes the view state and current message to leaveAnswer, then asks, refuses
 * for a while or does nothing. Yes is handed to onYes_ and leaves the panel as it is; No closes
 * it.
 */
#include "table/view/screen/leave_decision.h"

namespace table::view {

LeaveAnswer leaveAnswer(bool watcher, bool showUnderWay, bool dropped, bool resultsOpened, MsgState message) {
    if (watcher || !showUnderWay || dropped) return LeaveAnswer::Ask;
    // A seated player's show has its own messages; while one shows, only open results allow leaving.
    if (message != MsgState::OtherDeclared && message != MsgState::DeclareNow &&
        message != MsgState::ResultReady)
        return LeaveAnswer::Refuse;
    // With ResultReady showing, the tap asks once the results are open and is ignored until then.
    return resultsOpened ? LeaveAnswer::Ask : LeaveAnswer::Ignore;
}

LeaveDecision::LeaveDecision(platform::Clock& clock, platform::NodeRef layout, Panels& panels,
                             const ViewState& state, ButtonTap onYes, Report report)
    : layout_(layout),
      panels_(panels),
      st_(state),
      onYes_(std::move(onYes)),
      report_(std::move(report)),
      refusals_(clock) {}

void LeaveDecision::LeavetableDecision() {
    guardedStep(report_, "ERRORLOG: LeavetableDecision", [this] {
        switch (leaveAnswer(st_.seating.Watcher, st_.round.DeclareFlag, st_.hand.myDrop,
                            st_.hand.CallResultPanelFlag, panels_.message())) {
            case LeaveAnswer::Ask:
                return ask();
            case LeaveAnswer::Refuse:
                panels_.show(MsgState::LeaveRefused);
                // The clear blanks whichever message shows by then, except a lost link.
                refusals_.after(kRefusalMs, [this] { panels_.clearUnlessLinkLost(); });
                return;
            case LeaveAnswer::Ignore:
                return;
        }
    });
}

void LeaveDecision::ask() {
    // A repeated tap changes nothing while the question is open.
    if (panels_.decision() == DecisionState::Leave) return;
    // Must come before decide(Leave), since closing the other question afterwards would blank this
    // one.
    if (refuseOpenQuestion) refuseOpenQuestion();
    panels_.decide(DecisionState::Leave);
    // The panel may have moved to another decision without passing through RefusetoLeaveTable,
    // leaving old answers armed.
    answers_.clear();
    answers_ += layout_.child(QStringLiteral("leavetableYes")).onRelease([this](platform::PointerEvent&) {
        onYes_(QStringLiteral("leavetableYes"));
    });
    answers_ += layout_.child(QStringLiteral("leavetableNo")).onRelease([this](platform::PointerEvent&) {
        RefusetoLeaveTable();
    });
}

void LeaveDecision::RefusetoLeaveTable() {
    guardedStep(report_, "ERRORLOG:RefusetoLeaveTable ", [this] {
        // The panel is blanked whatever it shows; closeIfOpen is the call that spares another
        // question.
        if (panels_.decision() == DecisionState::Leave) answers_.clear();
        panels_.decide(DecisionState::None);
    });
}

void LeaveDecision::closeIfOpen() {
    if (panels_.decision() == DecisionState::Leave) RefusetoLeaveTable();
}

}  // namespace table::view
