#include "table/view/screen/seat_enabling.h"

namespace table::view {

void completelyEnableAllSeat(const ScreenLook& look, Seats& seats, Seating& seating) {
    for (int n = 1; n <= kSeats; ++n) {
        seats.setState(n, SeatState::Open);
        seats.arm(n);
    }
    // The players coming back are asked for their pictures again.
    if (look.openingAllSeatsRefetchesAvatars) seating.showAvtar.fill(false);
}

void DisableAllSeat(const ScreenLook& look, Seats& seats) {
    for (int n = 1; n <= kSeats; ++n) {
        const SeatState s = seats.stateOf(n);
        const bool occupied = s == SeatState::Seated || s == SeatState::Playing || s == SeatState::Idle;
        if (occupied) {
            if (look.disablingSeatsSendsHome) seats.place(n, n);
            continue;
        }
        // Its tap stays attached: a seat off the table cannot be reached.
        seats.hide(n);
        seats.setState(n, SeatState::Hidden);
    }
}

}  // namespace table::view
