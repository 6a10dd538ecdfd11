#pragma once
// Opening every seat to a tap after a lost link, and hiding the free seats from a player who may not
// take one (a tie round, or a Pool hand under way).

#include "table/view/screen/screen_look.h"
#include "table/view/seats/seats.h"

namespace table::view {

// Every seat shows Open and takes a tap, whoever the last table information put there.
void completelyEnableAllSeat(const ScreenLook& look, Seats& seats, Seating& seating);
// The free seats are hidden; the occupied ones stay (Pool: go back to their home places).
void DisableAllSeat(const ScreenLook& look, Seats& seats);

}  // namespace table::view
