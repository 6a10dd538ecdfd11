#pragma once
// Point tables' chips: a reserved seat is bought into through the credit dialog within the server's
// seconds, a seated player adds chips whenever auto-reload is off, and before a hand a player short of
// the table minimum has ten seconds to reload or is seated out. The server answers every request for
// the balance with BANK, and its SEATUNRESERVED ends a reservation.

#include <QString>
#include <QStringList>
#include <functional>

#include "platform/clock.h"
#include "platform/display.h"
#include "table/view/screen/information_ok.h"
#include "table/view/screen/panels.h"
#include "table/view/screen/round_countdown.h"
#include "table/view/seats/seats.h"
#include "table/view/sideflows/credit_dialog.h"
#include "table/view/view_state.h"

namespace table::view {

class BuyIn {
  public:
    static constexpr int kReloadSeconds = 10;
    static constexpr platform::Millis kTick = 1000;

    struct Wiring {
        std::function<void(const QString& word, const QStringList& fields)> send;
        std::function<int()> tableId;
        // The add-chips control shows and takes taps, or neither.
        std::function<void(bool offered)> offerAddChips;
        // Every free seat opens for a tap.
        std::function<void()> openFreeSeats;
        // The last hand's results panel goes, where one is shown.
        std::function<void()> clearResults;
    };

    BuyIn(platform::Display& display, platform::NodeRef layout, ViewState& state, Seats& seats,
          Panels& panels, InformationOk& notices, RoundCountdown& countdown, Wiring wiring, Report report);

    // The server holds a seat for the player (SEATRESERVEDRES: seat, seconds).
    void reservation(const QStringList& fields);
    // The main balance has come (BANK); a waiting request for chips opens the dialog.
    void balance();
    // The add-chips control: asks for the balance, whose answer opens the dialog.
    void loadCredit();
    // The server's call to reload before the next hand.
    void reloadForNewRound();
    // RELOADWITH: "MIN" or "MAX" is chosen in every later dialog at this table.
    void reloadWith(const QString& preset) { reloadCreditWith_ = preset; }
    // A new hand's countdown has begun: a later reload call may offer a reload again.
    void newRound() { PlayerSeatOutCondition_ = false; }
    // SEATUNRESERVED for this seat number: a reservation of the player's, or the player's own seat.
    void seatFreed(double seat);
    // The link is lost: an open dialog goes, the reserved seat is free to ask for again, and a reload
    // offer's count stops.
    void linkLost();
    // A hand begins or comes back: a seated player without auto-reload is offered to add chips; an offer
    // already made stands.
    void offerAddChipsWhenSeated();

    // The dialog's answers.
    void CreditFun();
    void CreditFunCancel();

    const CreditDialog& dialog() const { return dialog_; }
    double reservedSeat() const { return MyReservedSeatNo_; }
    bool reloadOffered() const { return PlayerSeatOutCondition_; }
    bool reloadCountdownRunning() const { return reloadTimer_.running(); }

  private:
    // The open dialog buys into a reservation. Chips for a seat the table lists the player in are a
    // reload of it, also where this table never saw the buy-in (a table opened again at login).
    bool buyingIn() const { return !st_.seating.isSeatReserved && seatReservePopUp_; }
    void loadCreditBox();
    void BuyinTimerFun();
    void ReloadTimerFun();
    void stopReloadCountdown();
    platform::NodeRef part(const char* name) const { return layout_.child(QString::fromLatin1(name)); }

    platform::NodeRef layout_;
    ViewState& st_;
    Seats& seats_;
    Panels& panels_;
    InformationOk& informationOk_;
    RoundCountdown& countdown_;
    Wiring wiring_;
    Report report_;
    CreditDialog dialog_;
    platform::Timer BuyinTimer_;
    platform::Timer reloadTimer_;
    int reloadCnt_ = kReloadSeconds;
    double CreditTimeinSec_ = 0;
    // The seat held for the player until the buy-in; 0 when none.
    double MyReservedSeatNo_ = 0;
    QStringList reservedRes_;
    bool seatReservePopUp_ = false;
    bool PlayerSeatOutCondition_ = false;
    QString reloadCreditWith_;
};

}  // namespace table::view
