/*
 * Carries a drop from the button's tap through the question to the message for the server.
 * DropFlag holds an armed drop between turns: dropgame() and DropFlagChange() change it, and
 * sendArmedAtOwnTurn() acts on it when the turn comes. While the question is open the button is
 * out of sight and takes no taps; a No or an arming Yes brings it back through showButtonByRule().
 */
#include "table/view/sideflows/drop_decision.h"

#include "platform/json.h"

namespace table::view {

DropDecision::DropDecision(const ViewVariant& variant, platform::NodeRef layout, ViewState& state,
                           Panels& panels, Hooks hooks, Report report)
    : variant_(variant),
      layout_(layout),
      st_(state),
      panels_(panels),
      hooks_(std::move(hooks)),
      report_(std::move(report)) {}

platform::NodeRef DropDecision::part(const char* name) const {
    return layout_.child(QStringLiteral("scorepanel/") + QString::fromLatin1(name));
}

void DropDecision::mark(DropMark m) {
    // The enum's values are the frame numbers of the mark, so renumbering DropMark changes what is
    // shown.
    part("DropCheck").gotoAndStop(static_cast<int>(m));
}

// Both states count as the question, though dropgame() itself opens only Drop.
bool DropDecision::asking() const {
    const DecisionState d = panels_.decision();
    return d == DecisionState::Drop || d == DecisionState::DropAlso;
}

void DropDecision::dropgame() {
    // A drop armed for the next turn is taken back by a second tap, without a question.
    if (st_.hand.DropFlag) {
        st_.hand.DropFlag = false;
        mark(DropMark::TakenBack);
        return;
    }
    panels_.decide(DecisionState::None);
    panels_.decide(DecisionState::Drop);
    mark(DropMark::Chosen);
    // Answers wired for an earlier question go first, or one tap on Yes would run DropFlagChange()
    // twice.
    answers_.clear();
    answers_ += layout_.child(QStringLiteral("dropYes")).onRelease([this](platform::PointerEvent&) {
        DropFlagChange();
    });
    answers_ += layout_.child(QStringLiteral("dropNo")).onRelease([this](platform::PointerEvent&) {
        RefusetoDrop();
    });
    hooks_.armButton(false);
    part("btnDropGame").setVisible(false);
    part(variant_.dropShadow).setVisible(true);
}

void DropDecision::DropFlagChange() {
    guardedStep(report_, "ERRORLOG :DropFlagChange", [this] {
        answers_.clear();
        // The turn at the moment of the answer decides, not the one in which the question opened.
        if (st_.hand.MyTurnActive) {
            FinalDrop();
            st_.hand.DropFlag = true;
            return;
        }
        st_.hand.DropFlag = true;
        panels_.decide(DecisionState::None);
        // The button must take taps again while a drop is armed, since a second tap is what takes
        // it back.
        hooks_.armButton(true);
        showButtonByRule();
    });
}

void DropDecision::RefusetoDrop() {
    guardedStep(report_, "ERRORLOG :RefusetoDrop", [this] {
        answers_.clear();
        panels_.decide(DecisionState::None);
        mark(DropMark::Clear);
        st_.hand.DropFlag = false;
        hooks_.armButton(true);
        showButtonByRule();
    });
}

void DropDecision::showButtonByRule() {
    // Where this rule is on, a table of 2 seats never gets the button back here, and one of 3
    // does.
    if (variant_.dropNeedsMoreThanTwoSeats && !(st_.facts.CapacityofTable > 2)) return;
    if (st_.hand.myDrop && !variant_.dropOfferedAfterOwnDrop) return;
    part("btnDropGame").setVisible(true);
    if (variant_.dropShadowShowsWithButton) part(variant_.dropShadow).setVisible(true);
}

void DropDecision::hideButton() {
    part("btnDropGame").setVisible(false);
    part(variant_.dropShadow).setVisible(false);
}

void DropDecision::FinalDrop() {
    guardedStep(report_, "ERRORLOG :FinalDrop", [this] {
        const QStringList groups = hooks_.groupList ? hooks_.groupList() : QStringList();
        panels_.decide(DecisionState::None);
        // The button stays in sight until the server confirms the drop.
        hooks_.armButton(false);
        // The seat number leads and the groups follow in their order, so seat 3 with two groups
        // makes three fields.
        if (!groups.isEmpty())
            hooks_.send(QStringLiteral("DROP"),
                        QStringList{platform::printNumber(st_.seating.MySeatId)} + groups);
        st_.hand.youDeclared = true;
    });
}

void DropDecision::sendArmedAtOwnTurn() {
    // With a count of 1 nobody is left to drop against, so nothing is sent. The other branch also
    // runs in a turn with no drop armed, and there it wipes a mark left at TakenBack.
    if (st_.hand.DropFlag && st_.seating.Actual_Player_ingame > 1)
        FinalDrop();
    else
        mark(DropMark::Clear);
}

void DropDecision::takeBackForShow() {
    st_.hand.DropFlag = false;
    mark(DropMark::Clear);
    hideButton();
}

}  // namespace table::view
