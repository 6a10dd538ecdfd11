/*
 * Switches the decision panel to any given state and arms an OK button where that state has one.
 * The tap leads to RestoreDecisionPanel, which unarms the button and blanks the panel.
 */
#include "table/view/screen/information_ok.h"

namespace table::view {
namespace {

const char* okButtonOf(DecisionState s) {
    switch (s) {
        case DecisionState::PoorNetwork:
            return "PoorNet_Ok";
        case DecisionState::LowTableBalance:
            return "lowBalance_ok";
        case DecisionState::TurnsMissed:
            return "turnmsd_Ok";
        case DecisionState::InvalidBalance:
            return "invalidbal_Ok";
        case DecisionState::MainBalanceLow:
            return "mainbal_Ok";
        default:
            return nullptr;
    }
}

}  // namespace

void InformationOk::show(DecisionState s) {
    panels_.decide(s);
    // Unarmed even when the new state has no OK: after TurnsMissed, a Drop question leaves ok_
    // empty, so the old button cannot close it.
    ok_.reset();
    if (const char* ok = okButtonOf(s))
        ok_ = layout_.child(QString::fromLatin1(ok)).onRelease([this](platform::PointerEvent&) {
            RestoreDecisionPanel();
        });
}

void InformationOk::RestoreDecisionPanel() {
    guardedStep(report_, "ERRORLOG :RestoreDecisionPanel", [this] {
        ok_.reset();
        panels_.decide(DecisionState::None);
    });
}

}  // namespace table::view
