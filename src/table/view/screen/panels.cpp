/*
 * Drives the two panels by moving layout nodes to numbered states, and reads the current state
 * back from the nodes instead of keeping a copy. Timed clears and direct calls all change the
 * message through show, which final_ locks.
 */
#include "table/view/screen/panels.h"

#include <algorithm>

namespace table::view {

Panels::Panels(platform::Clock& clock, platform::NodeRef layout)
    : decision_(layout.child(QStringLiteral("decision_mc"))),
      message_(layout.child(QStringLiteral("Msg_mc"))),
      clears_(clock) {}

void Panels::decide(DecisionState s) {
    // The enum's values are the node's state numbers, so renumbering them would show a different
    // panel.
    decision_.gotoAndStop(static_cast<int>(s));
    // A question is answered over whatever panel is open, the results among them.
    if (s != DecisionState::None) decision_.moveToTop();
}

DecisionState Panels::decision() const {
    // A node state below 1 reads as None.
    return static_cast<DecisionState>(std::max(1, decision_.state()));
}

void Panels::show(MsgState s) {
    if (!final_) message_.gotoAndStop(static_cast<int>(s));
}

void Panels::showFinal(MsgState s) {
    // Comes before the flag, because show does nothing once final_ is set. A second final message
    // therefore leaves the first in place.
    show(s);
    final_ = true;
    message_.moveToTop();
}

MsgState Panels::message() const {
    return static_cast<MsgState>(std::max(1, message_.state()));
}

void Panels::showFor(MsgState s, platform::Millis ms) {
    show(s);
    clears_.after(
        ms, [this] { guardedStep(report, "ERRORLOG :onFinishTween", [this] { clearUnlessLinkLost(); }); });
}

void Panels::clearUnlessLinkLost() {
    if (message() != MsgState::LinkLost) show(MsgState::None);
}

bool Panels::showsAnyOf(std::initializer_list<MsgState> kept) const {
    return std::find(kept.begin(), kept.end(), message()) != kept.end();
}

void Panels::setMessageText(const char* part, const QString& text) {
    message_.child(QString::fromLatin1(part)).setText(text);
}

}  // namespace table::view
