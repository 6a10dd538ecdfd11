// The cases of seats and chips: a seat asked for, reserved, freed or seated out, and the Point table's
// buy-in and reload calls and its waiting list.
#include <stdexcept>

#include "platform/json.h"
#include "table/core/model.h"
#include "table/view/rummy_view.h"

namespace table::view {
namespace {

QStringList need(const std::optional<QStringList>& stored) {
    if (!stored) throw std::runtime_error("no such command stored");
    return *stored;
}
double number(const QString& field) {
    return platform::readNumber(field).value_or(kUnset);
}

}  // namespace

void Rummy_View::requestedseatno() {
    const QString seat = QString::number(model_.getReqSeatNo());
    if (variant_.seatsHoldChips)
        return sendCommand(QStringLiteral("SEATRESERVEDREQ"), {st_.facts.MyUserName, seat});
    // No seat is asked for while a tie round or a Pool hand is played without this player.
    if (st_.round.tieRound || st_.round.isGmStart) return;
    sendCommand(QStringLiteral("SEATRESERVEDREQ"),
                {st_.facts.MyUserName, seat, QString::number(model_.GetTABLEID())});
}

void Rummy_View::seatreserveddetails() {
    const QStringList f = need(model_.getseatreservedINFOArray());
    const auto seat = seatNamed(number(f.value(1)));
    if (!seat) return;
    seats_.disarm(*seat);
    seats_.setState(*seat, SeatState::Reserved);
    seats_.seat(*seat).child(QStringLiteral("pl%1_txt").arg(*seat)).setText(f.value(2));
}

void Rummy_View::seatreservedresdetails() {
    buyIn_->reservation(need(model_.getseatreservedresINFOArray()));
}

void Rummy_View::seatunreserveddetails() {
    const QStringList f = need(model_.getseatunreservedINFOArray());
    const double freed = number(f.value(1));
    if (const auto seat = seatNamed(freed)) {
        seats_.setState(*seat, SeatState::Open);
        seats_.arm(*seat);
    }
    if (buyIn_)
        buyIn_->seatFreed(freed);
    else if (freed == 0)  // no reservation is held here: a freed seat 0 opens every free seat
        EnableAllSeat();
}

void Rummy_View::joinwaiting() {
    waitingList_->join();
}

void Rummy_View::unjoinwaiting() {
    waitingList_->leave();
}

void Rummy_View::waitingdetails() {
    waitingList_->rank(need(model_.getwaitrankINFOArray()).value(1));
}

void Rummy_View::reloadcreditwithmoney() {
    buyIn_->reloadWith(model_.creditreloadArray().value_or(QString()));
}

void Rummy_View::reloadfornew() {
    buyIn_->reloadForNewRound();
}

// The model keeps SEATOUT as seat, name and chips, without the command word.
void Rummy_View::seatoutnumber() {
    const QStringList f = need(model_.seatOutNum());
    st_.round.DeclareFlag = false;
    const auto seat = seatNamed(number(f.value(0)));
    if (!seat) throw std::out_of_range("seat out names no seat of the table");
    seats_.setState(*seat, SeatState::LowChips);
    SeatRecord out;
    out.SeatNo = *seat;
    out.Nick = f.value(1);
    out.Chips = f.value(2);
    seats_.fill(out);
}

}  // namespace table::view
