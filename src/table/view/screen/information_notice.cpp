/*
 * Puts a notice on the decision panel and arms the one button that belongs to it. show finds the
 * button by state, switches the panel and subscribes; the tap runs RestoreDecisionPanel, which
 * drops the subscription and blanks the panel.
 */
#include "table/view/screen/information_notice.h"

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

InformationNotice::InformationNotice(platform::NodeRef layout, Panels& panels, Report report)
    : layout_(layout), panels_(panels), report_(std::move(report)) {}

void InformationNotice::show(DecisionState notice) {
    const char* ok = okButtonOf(notice);
    // Returns before the panel is touched, so a question already showing stays up when the state
    // is no notice.
    if (!ok) return;
    panels_.decide(notice);
    // ok_ holds one subscription, so a new notice's button takes the place of the last one's.
    ok_ = layout_.child(QStringLiteral("decision_mc/") + QString::fromLatin1(ok))
              .onRelease([this](platform::PointerEvent&) { RestoreDecisionPanel(); });
}

void InformationNotice::RestoreDecisionPanel() {
    guardedStep(report_, "ERRORLOG :RestoreDecisionPanel", [this] {
        ok_.reset();
        panels_.decide(DecisionState::None);
    });
}

}  // namespace table::view
