/*
 * Flags the missed turns in the round's state, has the decision panel show the notice and
 * schedules its close, which sets the panel to None through a guarded step.
 */
#include "table/view/seats/missed_turns.h"

namespace table::view {

MissedTurns::MissedTurns(platform::Clock& clock, Panels& panels, RoundFlags& round, Report report)
    : panels_(panels), round_(round), report_(std::move(report)), TurnMisstimeout_(clock) {}

void MissedTurns::turnsMissed() {
    round_.threeTurnMisdFlag = true;
    panels_.decide(DecisionState::TurnsMissed);
    TurnMisstimeout_.after(kMissedTurnsNotice, [this] { onMissTurn(); });
}

void MissedTurns::onMissTurn() {
    guardedStep(report_, "ERRORLOG :onMissTurn", [this] { panels_.decide(DecisionState::None); });
}

}  // namespace table::view
