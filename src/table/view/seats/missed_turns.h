#pragma once
// Missed turns: the server puts a player who missed too many turns out of the hand. The decision panel
// says so for five seconds, and from the next set-up on the player watches. The notice's close belongs
// to the table, not to the hand: a reset in between does not keep the notice open.

#include "platform/clock.h"
#include "table/view/screen/guarded_step.h"
#include "table/view/screen/panels.h"
#include "table/view/view_state.h"

namespace table::view {

inline constexpr platform::Millis kMissedTurnsNotice = 5000;

class MissedTurns {
  public:
    MissedTurns(platform::Clock& clock, Panels& panels, RoundFlags& round, Report report);

    // The server's word that the player missed the turns allowed.
    void turnsMissed();
    // Closes the decision panel, whatever it shows by then.
    void onMissTurn();

  private:
    Panels& panels_;
    RoundFlags& round_;
    Report report_;
    // Every close that was scheduled runs; they end only with the table.
    platform::Scope TurnMisstimeout_;
};

}  // namespace table::view
