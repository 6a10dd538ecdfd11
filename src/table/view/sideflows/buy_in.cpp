#include "table/view/sideflows/buy_in.h"

#include "platform/decimal.h"
#include "platform/json.h"

namespace table::view {
namespace {

QString seatText(int n) {
    return QStringLiteral("pl%1_txt").arg(n);
}

}  // namespace

BuyIn::BuyIn(platform::Display& display, platform::NodeRef layout, ViewState& state, Seats& seats,
             Panels& panels, InformationOk& notices, RoundCountdown& countdown, Wiring wiring, Report report)
    : layout_(layout),
      st_(state),
      seats_(seats),
      panels_(panels),
      informationOk_(notices),
      countdown_(countdown),
      wiring_(std::move(wiring)),
      report_(std::move(report)),
      dialog_(display, layout, report_),
      BuyinTimer_(display.clock(), kTick, [this] { BuyinTimerFun(); }),
      reloadTimer_(display.clock(), kTick, [this] { ReloadTimerFun(); }) {
    dialog_.onOk = [this] { CreditFun(); };
    dialog_.onCancel = [this] { CreditFunCancel(); };
}

void BuyIn::reservation(const QStringList& f) {
    // The dialog of an earlier reservation is still open.
    if (seatReservePopUp_) return;
    reservedRes_ = f;
    const double seatNo = platform::readNumber(f.value(1)).value_or(kUnset);
    if (!(st_.round.Mymain_Balance >= st_.facts.Min_Lmt_Table)) {
        // The seat could not be paid for: it goes back at once.
        wiring_.send(QStringLiteral("SEATUNRESERVED"), {f.value(1)});
        informationOk_.show(DecisionState::MainBalanceLow);
        return;
    }
    seatReservePopUp_ = true;
    MyReservedSeatNo_ = seatNo;
    loadCreditBox();
    if (const auto seat = seatNamed(seatNo)) {
        seats_.setState(*seat, SeatState::Reserved);
        seats_.seat(*seat).child(seatText(*seat)).setText(st_.facts.MyUserName);
        seats_.disarm(*seat);
    }
    BuyinTimer_.reset();
    BuyinTimer_.start();
}

void BuyIn::balance() {
    if (!st_.round.requestBank || dialog_.isOpen()) return;
    if (st_.round.Mymain_Balance >= st_.facts.Min_Lmt_Table) {
        loadCreditBox();
        st_.round.requestBank = false;
    } else {
        // The request stays: the next balance may be enough.
        informationOk_.show(DecisionState::MainBalanceLow);
    }
}

void BuyIn::loadCreditBox() {
    const Seating& s = st_.seating;
    // Adding chips by choice has no deadline; a buy-in and a reload before the hand have.
    const bool addingByChoice = !buyingIn() && s.MySeatId > 0 && !PlayerSeatOutCondition_;
    dialog_.loadCreditBox({.min = st_.facts.Min_Lmt_Table,
                           .max = st_.facts.Max_Lmt_Table,
                           .balance = st_.round.Mymain_Balance,
                           .preset = reloadCreditWith_,
                           .showsCount = !addingByChoice});
    CreditTimeinSec_ = platform::readNumber(reservedRes_.value(2)).value_or(kUnset);
}

void BuyIn::loadCredit() {
    guardedStep(report_, "ERRORLOG :loadCredit", [this] {
        part("IAmBack_MC").gotoAndStop(1);
        if (st_.seating.MySeatId <= 0) return;
        wiring_.send(QStringLiteral("CREDITINFO"), {});
        st_.round.requestBank = true;
    });
}

void BuyIn::reloadForNewRound() {
    if (st_.settings.ReloadFlag) return;  // the server reloads by itself
    const Seating& s = st_.seating;
    if (s.myCredit < st_.facts.Min_Lmt_Table && !PlayerSeatOutCondition_ && s.MySeatId > 0 &&
        s.isSeatReserved) {
        PlayerSeatOutCondition_ = true;
        reloadCnt_ = kReloadSeconds;
        reloadTimer_.reset();
        reloadTimer_.start();
        if (wiring_.clearResults) wiring_.clearResults();
        part("SeatGlowMC").setX(kOffScreen);
        part("timerBlink").setX(kOffScreen);
        loadCredit();
    } else {
        panels_.show(MsgState::NotReloaded);
    }
}

void BuyIn::CreditFun() {
    guardedStep(report_, "ERRORLOG :CreditFun", [this] {
        Seating& s = st_.seating;
        const auto amount = acceptedAmount(
            dialog_.choice(), dialog_.typed(),
            {st_.facts.Min_Lmt_Table, st_.facts.Max_Lmt_Table, s.OldAmountOnTable, st_.round.Mymain_Balance});
        panels_.show(MsgState::None);
        part("btnjoinwtngList").setVisible(false);
        part("btnUNjoinwtngList").setVisible(false);
        // Refused: the dialog stays, and so do its countdown and its reservation, which a second one
        // must not replace.
        if (!amount) return dialog_.refuse();
        const bool buying = buyingIn();
        seatReservePopUp_ = false;
        if (buying) {
            BuyinTimer_.stop();
            s.MySeatId = MyReservedSeatNo_;
            wiring_.send(QStringLiteral("TAKECREDIT"),
                         {QString::number(wiring_.tableId()), platform::printNumber(MyReservedSeatNo_),
                          amount->print(), QStringLiteral("0")});
            s.isSeatReserved = true;
            part("Circular_mc").setX(kOffScreen);
            wiring_.offerAddChips(s.MySeatId > 0 && !st_.settings.ReloadFlag);
            s.OldAmountOnTable = amount->toDouble();
        } else {
            stopReloadCountdown();
            wiring_.send(QStringLiteral("RELOADCREDIT"), {amount->print()});
            const auto before = platform::Decimal::of(s.OldAmountOnTable).value_or(platform::Decimal());
            s.OldAmountOnTable = (before + *amount).toDouble();
            part("IAmBack_MC").gotoAndStop(1);
            part("btnIMBack").setVisible(false);
        }
        dialog_.remove();
        seats_.disarmAll();
        const double reserved = platform::readNumber(reservedRes_.value(1)).value_or(kUnset);
        if (const auto seat = seatNamed(reserved)) seats_.setState(*seat, SeatState::Seated);
    });
}

void BuyIn::CreditFunCancel() {
    guardedStep(report_, "ERRORLOG :CreditFunCancel", [this] {
        Seating& s = st_.seating;
        const bool buying = buyingIn();
        seatReservePopUp_ = false;
        st_.round.waitRank = 0;
        panels_.show(MsgState::None);
        dialog_.unwire();
        if (buying) {
            // The server frees the seat with its SEATUNRESERVED.
            wiring_.send(QStringLiteral("SEATUNRESERVED"), {platform::printNumber(MyReservedSeatNo_)});
            if (part("addCashMC").visible()) {
                wiring_.offerAddChips(false);
                part("Circular_mc").setX(kOffScreen);
            }
        } else if (dialog_.isOpen() && reloadTimer_.running()) {
            // The reload before the hand refused: the player sits out with the chips there are.
            stopReloadCountdown();
            wiring_.send(QStringLiteral("SEATOUT"), {platform::printNumber(s.MySeatId)});
            s.OldAmountOnTable = 0;
            if (const auto own = seatNamed(s.MySeatId)) seats_.setState(*own, SeatState::LowChips);
            if (countdown_.running()) countdown_.stop();
            part("btnIMBack").setVisible(true);
        }
        PlayerSeatOutCondition_ = false;
        dialog_.remove();
    });
}

void BuyIn::BuyinTimerFun() {
    guardedStep(report_, "ERRORLOG :BuyinTimerFun", [this] {
        // At 0 the count only stops showing: the server's SEATUNRESERVED closes the dialog.
        CreditTimeinSec_ -= 1;
        if (CreditTimeinSec_ >= 0) dialog_.showSeconds(CreditTimeinSec_);
    });
}

void BuyIn::ReloadTimerFun() {
    guardedStep(report_, "ERRORLOG :ReloadTimerFun", [this] {
        reloadCnt_ -= 1;
        if (reloadCnt_ > 0) return dialog_.showSeconds(reloadCnt_);
        // With the countdown already stopped, the cancel closes the dialog and seats nobody out.
        stopReloadCountdown();
        CreditFunCancel();
    });
}

void BuyIn::stopReloadCountdown() {
    reloadTimer_.stop();
    reloadCnt_ = kReloadSeconds;
}

void BuyIn::seatFreed(double seat) {
    Seating& s = st_.seating;
    if (seat == MyReservedSeatNo_) {
        wiring_.openFreeSeats();
        MyReservedSeatNo_ = 0;
        if (dialog_.isOpen()) {
            dialog_.remove();
            part("Circular_mc").setX(kOffScreen);
            seatReservePopUp_ = false;
        }
        BuyinTimer_.stop();
    }
    if (seat == s.MySeatId) {
        s.MySeatId = 0;
        s.isSeatReserved = false;
        s.OldAmountOnTable = 0;
        // The next table information settles whether a seat is still held.
        s.IAMSeatUnreserve = true;
    }
    wiring_.offerAddChips(s.isSeatReserved && !st_.settings.ReloadFlag);
    if (seat == st_.hand.currentTurn)
        for (const char* mark : {"blinktimer", "SeatGlowMC", "timerBlink", "Circular_mc"})
            part(mark).setX(kOffScreen);
}

void BuyIn::offerAddChipsWhenSeated() {
    if (st_.seating.MySeatId > 0 && !st_.settings.ReloadFlag) wiring_.offerAddChips(true);
}

void BuyIn::linkLost() {
    // A reload offer cannot be answered over a lost link: its count stops here, before its end could
    // close a dialog that is gone and take the lost-link message away; the server settles the seat.
    stopReloadCountdown();
    if (!dialog_.isOpen()) return;
    dialog_.remove();
    BuyinTimer_.stop();
    part("Circular_mc").setX(kOffScreen);
    seatReservePopUp_ = false;
    if (const auto seat = seatNamed(MyReservedSeatNo_)) {
        seats_.setState(*seat, SeatState::Open);
        seats_.arm(*seat);
    }
}

}  // namespace table::view
