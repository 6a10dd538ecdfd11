#pragma once
// The six seat assets: where they stand (the home and the rotated layout), what each shows of its
// player, and which free seats take a tap to ask for the seat.

#include <QString>
#include <functional>

#include "platform/display_node.h"
#include "platform/signal.h"
#include "table/view/screen/guarded_step.h"
#include "table/view/view_state.h"
#include "table/view/view_variant.h"

namespace table::view {

enum class SeatState { Hidden = 1, Reserved = 2, Seated = 3, Playing = 4, Idle = 5, Open = 7, LowChips = 8 };

class Seats {
  public:
    // Where a failing operation is reported, under its own word; the caller's work goes on.
    Report report;

    using SeatTap = std::function<void(const QString& seatName)>;
    Seats(const ViewVariant& variant, platform::NodeRef layout, ViewState& state, SeatTap onSeatTap);

    platform::NodeRef seat(int n) const;
    SeatState stateOf(int n) const;
    void setState(int n, SeatState s);
    void place(int n, int position);
    void hide(int n);
    // The seat's name and chips texts from its record.
    void fill(const SeatRecord& r);
    void arm(int n);
    void disarm(int n);
    void disarmAll();

    // The home layout: seat n at place n (two seats: bottom and top), free seats open for a tap.
    void SeatArrangement();
    // The layout rotated about the player's own seat, then each seat's status.
    void PlayerPositions();
    // Each listed seat's state and texts from its player's record, while a hand is under way.
    void StatusofPlayer();

    // Raised after PlayerPositions has laid the seats out with more than one record: the turn display
    // and the dealer button follow the seats.
    platform::Signal<> laidOut;

  private:
    bool holdsPlayer(SeatState s) const;
    void applyStatus(const SeatRecord& r, bool several);

    const ViewVariant& variant_;
    platform::NodeRef layout_;
    ViewState& st_;
    SeatTap onSeatTap_;
    std::array<platform::Subscription, kSeats + 1> taps_;
};

}  // namespace table::view
