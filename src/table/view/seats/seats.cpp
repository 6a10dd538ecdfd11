/*
 * Moves the seats of the table's layout, switches their states and writes names and chips into
 * them from the records in ViewState. PlayerPositions hides all seats, places them by the home or
 * the rotated layout, and then lets StatusofPlayer refine each listed seat by its record. A seat's
 * state is not stored in this class but read back from its node, so the layout is the one source
 * for it. The laidOut signal comes last, once the seats are in place.
 */
#include "table/view/seats/seats.h"

#include <stdexcept>

#include "platform/json.h"

namespace table::view {
namespace {
// One name serves two ends: it finds the seat's node, and it is what a tap on the seat passes to
// the handler.
QString seatName(int n) {
    return QStringLiteral("SeatNo_%1").arg(n);
}
// The kind "amt" for seat 3 gives "pl3_amt".
QString part(const char* kind, int n) {
    return QStringLiteral("pl%1_%2").arg(n).arg(QLatin1String(kind));
}
// What an open seat shows: a free seat, or the player whose record left it open.
enum class OpenFor { FreeSeat = 1, ListedPlayer = 2 };
void showOpenFor(platform::NodeRef seat, OpenFor what) {
    seat.child(QStringLiteral("openFor")).gotoAndStop(static_cast<int>(what));
}
}  // namespace

Seats::Seats(const ViewVariant& variant, platform::NodeRef layout, ViewState& state, SeatTap onSeatTap)
    : variant_(variant), layout_(layout), st_(state), onSeatTap_(std::move(onSeatTap)) {}

platform::NodeRef Seats::seat(int n) const {
    // The throw ends the calling step; in the arrangement and status methods guardedStep is around
    // it.
    if (n < 1 || n > kSeats) throw std::out_of_range("no seat numbered so");
    return layout_.child(seatName(n));
}

SeatState Seats::stateOf(int n) const {
    // The enumerators of SeatState are the node's state numbers, the same ones setState jumps to,
    // so they must be changed together with the layout.
    return static_cast<SeatState>(seat(n).state());
}

// A seat keeps its texts and marks in every state; put into Open, it shows a free seat, whoever left
// them there, until a player's record says the seat is open for that player.
void Seats::setState(int n, SeatState s) {
    platform::NodeRef clip = seat(n);
    clip.gotoAndStop(static_cast<int>(s));
    showOpenFor(clip, OpenFor::FreeSeat);
}

void Seats::place(int n, int position) {
    // A layout marks a hidden seat with 0, so its entries can be passed here unchecked.
    if (position < 1 || position > kSeats) return hide(n);
    seat(n).setPosition({kUserPos[position].x, kUserPos[position].y});
}

void Seats::hide(int n) {
    // Only x changes. That is enough for positionAt to find no position, and place later sets both
    // coordinates again.
    seat(n).setX(kOffScreen);
}

void Seats::fill(const SeatRecord& r) {
    seat(r.SeatNo).child(part("txt", r.SeatNo)).setText(r.Nick);
    seat(r.SeatNo).child(part("amt", r.SeatNo)).setText(r.Chips);
}

void Seats::arm(int n) {
    platform::NodeRef s = seat(n);
    const QString name = seatName(n);
    // The name is captured by value because the handler outlives this call; the subscription is
    // kept per seat so that disarm can end it.
    taps_[n] = s.onRelease([this, name](platform::PointerEvent&) {
        if (onSeatTap_) onSeatTap_(name);
    });
}

void Seats::disarm(int n) {
    taps_.at(n).reset();
}

void Seats::disarmAll() {
    for (auto& t : taps_)
        t.reset();
}

bool Seats::holdsPlayer(SeatState s) const {
    // Reserved is missing here although Avatars::occupied counts it: a reserved seat is put back
    // to Open by SeatArrangement.
    return s == SeatState::Seated || s == SeatState::Playing || s == SeatState::Idle ||
           (variant_.seatsHoldChips && s == SeatState::LowChips);
}

void Seats::SeatArrangement() {
    guardedStep(report, "ERRORLOG :SeatArrangement", [&] {
        if (!variant_.hasHomeLayout) return;
        // A capacity that cannot be read counts as 0, which homeLayout answers with the full
        // six-seat layout.
        const SeatLayout home = homeLayout(platform::intOf(st_.facts.CapacityofTable).value_or(0));
        if (st_.facts.CapacityofTable == 2) {
            for (int n = 1; n <= kSeats; ++n) {
                if (home[n] == 0) {
                    hide(n);
                    continue;
                }
                // Both seats go to Open whoever sat there, unlike at the larger tables below,
                // where a seat that holds a player keeps its state.
                setState(n, SeatState::Open);
                place(n, home[n]);
            }
            if (variant_.twoSeatHomeHidesDrop) {
                layout_.child(QStringLiteral("btnDropGame")).setX(kOffScreen);
                layout_.child(QString::fromLatin1(variant_.dropShadow)).setX(kOffScreen);
            }
            return;
        }
        for (int n = 1; n <= kSeats; ++n) {
            // Only seats without a player are opened and made to take taps.
            if (!holdsPlayer(stateOf(n))) {
                setState(n, SeatState::Open);
                arm(n);
            }
            place(n, n);
        }
    });
}

void Seats::PlayerPositions() {
    guardedStep(report, "ERRORLOG :PlayerPositions", [&] {
        // Everything is hidden first, so a seat that the layout below does not place stays off the
        // screen.
        for (int n = 1; n <= kSeats; ++n)
            hide(n);
        const auto& records = st_.seating.UserArray;
        if (!st_.round.veryfirstround) {
            if (records.size() == 1) {
                SeatArrangement();
                StatusofPlayer();
                const SeatRecord& r = records.front();
                // Tables whose seats hold no chips skip the minimum. Elsewhere an unreadable
                // amount enters the comparison as kUnset.
                const bool enough = !variant_.seatsHoldChips ||
                                    platform::readNumber(r.Chips).value_or(kUnset) >= st_.facts.Min_Lmt_Table;
                if (r.Nick == st_.facts.MyUserName && enough) {
                    setState(r.SeatNo, SeatState::Seated);
                    fill(r);
                }
            } else {
                const SeatLayout rotated =
                    rotatedLayout(st_.seating.SeatArray, static_cast<int>(st_.seating.MySeatId));
                for (const SeatRecord& r : records) {
                    if (rotated[r.SeatNo] == 0) continue;
                    place(r.SeatNo, rotated[r.SeatNo]);
                    // A player below the minimum has a place by now, but state and texts are left
                    // for StatusofPlayer to set.
                    const bool low = variant_.seatsHoldChips &&
                                     platform::readNumber(r.Chips).value_or(kUnset) < st_.facts.Min_Lmt_Table;
                    if (low) continue;
                    setState(r.SeatNo, SeatState::Seated);
                    fill(r);
                }
            }
        }
        // Runs after the seats were set to Seated above, so once the game has started a record
        // that matches one of the statuses has the last word.
        StatusofPlayer();
        // Raised after the statuses, so that listeners find the seats finished; with one player or
        // none it stays silent.
        if (records.size() > 1) laidOut.raise();
    });
}

void Seats::StatusofPlayer() {
    guardedStep(report, "ERRORLOG :StatusofPlayer", [&] {
        if (!st_.round.actualGameStart) return;
        const bool several = st_.seating.UserArray.size() > 1;
        for (const SeatRecord& r : st_.seating.UserArray)
            applyStatus(r, several);
    });
}

// The order of the branches matters. The player's own seat is tested first and becomes Seated even
// when alone at the table, while another player with the same flags becomes Playing only if there
// are several. The combinations of OnTable and InHand come next, and Connected is read only if
// none of them matched.
void Seats::applyStatus(const SeatRecord& r, bool several) {
    const StatusLook& look = variant_.status;
    const int n = r.SeatNo;
    platform::NodeRef s = seat(n);
    auto texts = [&](SeatState state, const QString& chips) {
        setState(n, state);
        s.child(part("txt", n)).setText(r.Nick);
        s.child(part("amt", n)).setText(chips);
    };
    auto status = [&](const QString& text) { s.child(part("status", n)).setText(text); };
    // The own record is found by seat number here, but by name just below. An unreadable amount is
    // kept as 0.
    if (variant_.seatsHoldChips && r.SeatNo == st_.seating.MySeatId)
        st_.seating.OldAmountOnTable = platform::readNumber(r.Chips).value_or(0);
    const bool own = r.Nick == st_.facts.MyUserName;
    if (own && r.OnTable == 1 && r.InHand == 1) {
        texts(SeatState::Seated, r.Chips);
        // Texts survive a change of state, so a status left from an earlier one has to be emptied.
        status({});
        if (variant_.seatsHoldChips) layout_.child(QStringLiteral("btnIMBack")).setVisible(false);
    } else if (r.OnTable == 1 && r.InHand == 1 && several) {
        texts(SeatState::Playing, r.Chips);
    } else if (r.OnTable == 0 && r.InHand == 0) {
        texts(SeatState::Idle, r.Chips);
        status(QString::fromLatin1(look.waitingText));
        if (look.waitingHidesBadge) s.child(QStringLiteral("statusMc")).setVisible(false);
        if (look.waitingPlaysAnim) s.child(QStringLiteral("waitingAnim")).gotoAndPlay(2);
        // Clearing the flag has the seat's picture asked for again at the next avatar pass.
        if (look.waitingRefetchesAvatar) st_.seating.showAvtar[n] = false;
    } else if (r.OnTable == 1 && r.InHand == 0) {
        // A variant may put a fixed text in place of the amount; where it gives none, the record's
        // chips are shown.
        texts(SeatState::Idle, look.droppedChips ? QString::fromLatin1(look.droppedChips) : r.Chips);
        if (look.droppedStatus) status(QString::fromLatin1(look.droppedStatus));
        if (look.droppedShowsBadge) s.child(QStringLiteral("statusMc")).setVisible(true);
        if (look.droppedStopsAnim) s.child(QStringLiteral("waitingAnim")).gotoAndStop(1);
        if (look.droppedRefetchesAvatar) st_.seating.showAvtar[n] = false;
    } else if (variant_.seatsHoldChips && r.OnTable == 0 && r.InHand == 1) {
        const bool enough = platform::readNumber(r.Chips).value_or(kUnset) >= st_.facts.Min_Lmt_Table;
        // With a minimum of 100, chips of 150 make the seat Reserved and chips of 80 make it
        // LowChips.
        texts(enough ? SeatState::Reserved : SeatState::LowChips, r.Chips);
        platform::NodeRef imBack = layout_.child(QStringLiteral("btnIMBack"));
        // The I'm-back button is the player's own: another reserved seat leaves it as it is.
        if (own && enough) {
            imBack.setVisible(false);
            layout_.child(QStringLiteral("IAmBack_MC")).gotoAndStop(1);
        } else if (own) {
            imBack.setVisible(true);
        }
        layout_.child(QStringLiteral("first_Move")).setX(-10000);
    } else if (r.Connected == QLatin1String("false")) {
        if (look.disconnectedSetsOpen) {
            // setState turns the mark to the free seat, so the listed player's mark has to be set
            // after it.
            setState(n, SeatState::Open);
            showOpenFor(s, OpenFor::ListedPlayer);
        }
        s.child(part("txt", n)).setText(r.Nick);
        s.child(part("amt", n)).setText(r.Chips);
        status(QStringLiteral("Disconnected"));
    }
}

}  // namespace table::view
