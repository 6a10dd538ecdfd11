// Taking and leaving seats: Point's reservation and buy-in, the entry fee of the other tables, the
// waiting list, Pool's rejoin, and the table's chat.
#include <algorithm>

#include "game/table.h"
#include "link/command.h"
#include "platform/json.h"

namespace standin::game {
namespace {

// How long a reserved Point seat waits for its buy-in.
constexpr int kReservationSeconds = 30;
// The seat is held for 30 * 1000 + 2000 = 32000 ms, so a buy-in sent in the last second the client
// shows still finds its reservation.
constexpr platform::Millis kReservationGrace = 2000;

}  // namespace

// Puts a player into an empty seat and takes the nick off the waiting list. It refuses a seat
// number out of range, a seat in use or a nick that already sits here. Reservations and money are
// not looked at: callers check the first beforehand and charge only after this returns true.
bool Table::seatPerson(Listener* link, const QString& nick, int seatNo) {
    if (seatNo < 1 || seatNo > setup_.maxPlayers || seats_[seatNo - 1] || seatOf(nick) > 0) return false;
    Player p;
    p.nick = nick;
    p.link = link;
    p.extraLeft = kind_.extraSeconds;
    seats_[static_cast<std::size_t>(seatNo - 1)] = std::move(p);
    waitingList_.erase(std::remove(waitingList_.begin(), waitingList_.end(), nick), waitingList_.end());
    return true;
}

// Takes the lowest seat that is neither occupied nor reserved. As that seat is known to be free, a
// refusal by seatPerson means the nick is already seated, and trying further seats would not help.
bool Table::seatBot(const QString& nick) {
    for (int i = 0; i < setup_.maxPlayers; ++i) {
        if (seats_[i] || !reservedFor_[i].isEmpty()) continue;
        if (!seatPerson(nullptr, nick, i + 1)) return false;
        Player& p = *seats_[i];
        p.bot = true;
        p.autoReload = true;
        // A hand costs at most kMostPoints, so a Deal stack covers losing every hand: with a
        // dealCount of 2 it is 80 * 2 = 160. Pool keeps scores instead of chips and starts at 0.
        p.chips = setup_.variant == wire::Variant::Point  ? setup_.maxLimit
                  : setup_.variant == wire::Variant::Deal ? kMostPoints * setup_.dealCount
                                                          : 0;
        return true;
    }
    return false;
}

// At Point this only reserves the seat, and takeCredit completes the seating once the buy-in
// arrives. Deal and Pool have no second step: the fee is taken and the player seated here.
void Table::requestSeat(Listener* link, const QStringList& f) {
    const QString nick = nickOf(link);
    const int seatNo = wholeField(f, 2);
    if (nick.isEmpty() || seatNo < 1 || seatNo > setup_.maxPlayers) return;
    // A player who asks again for the seat held for them (their link was lost with the buy-in open) is
    // answered again; anyone else finds it taken.
    const bool askedAgain = reservedFor_[seatNo - 1] == nick;
    if (seats_[seatNo - 1] || (!reservedFor_[seatNo - 1].isEmpty() && !askedAgain) || seatOf(nick) > 0)
        return;
    if (setup_.variant == wire::Variant::Point) {
        reservedFor_[seatNo - 1] = nick;
        sendTo(link, QStringLiteral("SEATRESERVEDRES"),
               {QString::number(seatNo), QString::number(kReservationSeconds)});
        for (const auto& w : std::vector(watchers_))
            if (w.link != link)
                sendTo(w.link, QStringLiteral("SEATRESERVED"), {QString::number(seatNo), nick});
        reservationEnds_[seatNo - 1] = clock_.after(kReservationSeconds * kSecond + kReservationGrace,
                                                    [this, seatNo] { releaseReservation(seatNo); });
        return;
    }
    // Deal and Pool seat the player for the next game at once, for the entry fee.
    if (setup_.variant == wire::Variant::Tournament || (gameRunning_ && phase_ != Phase::Offer)) return;
    if (accounts_.balance(nick, setup_.realMoney) < setup_.entryFee) {
        sendTo(link, QStringLiteral("ERROR"), {QStringLiteral("3013")});
        return;
    }
    // Seating comes before charging, so a refused seat costs nothing.
    if (!seatPerson(link, nick, seatNo)) return;
    accounts_.add(nick, setup_.realMoney, -setup_.entryFee);
    if (setup_.variant == wire::Variant::Deal) player(seatNo)->chips = kMostPoints * setup_.dealCount;
    sendTableInfo();
    considerStart();
}

void Table::takeCredit(Listener* link, const QStringList& f) {
    const QString nick = nickOf(link);
    const int seatNo = wholeField(f, 2);
    const double amount = wire::wireNumber(f, 3);
    if (seatNo < 1 || seatNo > 6 || reservedFor_[seatNo - 1] != nick) return;
    // An amount the table does not take (none, or outside its limits) is refused as an invalid balance.
    if (!(amount >= setup_.minLimit && amount <= setup_.maxLimit)) {
        sendTo(link, QStringLiteral("ERROR"), {QStringLiteral("3007")});
        releaseReservation(seatNo);
        return;
    }
    if (accounts_.balance(nick, setup_.realMoney) < amount) {
        sendTo(link, QStringLiteral("ERROR"), {QStringLiteral("3013")});
        releaseReservation(seatNo);
        return;
    }
    // The reservation is cleared by hand and not through releaseReservation, which would announce
    // the seat as free just as it is being filled. Cancelling the timer keeps the old deadline
    // from running on.
    reservedFor_[seatNo - 1].clear();
    reservationEnds_[seatNo - 1].cancel();
    if (!seatPerson(link, nick, seatNo)) return;
    accounts_.add(nick, setup_.realMoney, -amount);
    player(seatNo)->chips = amount;
    sendTableInfo();
    considerStart();
}

// Adds chips to a seated Point player, cut to what fits under maxLimit and what the account holds.
// Asking for 500 with 600 chips, a limit of 800 and a balance of 1000 adds 200. A player who sat
// out is back in play afterwards.
void Table::reloadCredit(Listener* link, const QStringList& f) {
    Player* p = player(seatOf(link));
    const double asked = wire::wireNumber(f, 1);
    if (!p || !(asked > 0) || setup_.variant != wire::Variant::Point) return;
    const double amount =
        std::min({asked, setup_.maxLimit - p->chips, accounts_.balance(p->nick, setup_.realMoney)});
    if (amount <= 0) return;
    accounts_.add(p->nick, setup_.realMoney, -amount);
    p->chips += amount;
    p->satOut = false;
    sendTableInfo();
    considerStart();
}

// Reached both from the timer and from a refused buy-in. A seat without a reservation is passed
// over, so SEATUNRESERVED goes out once per reservation.
void Table::releaseReservation(int seatNo) {
    if (seatNo < 1 || seatNo > 6 || reservedFor_[seatNo - 1].isEmpty()) return;
    reservedFor_[seatNo - 1].clear();
    reservationEnds_[seatNo - 1].cancel();
    broadcast(QStringLiteral("SEATUNRESERVED"), {QString::number(seatNo)});
}

// Frees a seat at once between hands, but during a hand only marks the player as leaving and plays
// their part to its end. endHand then calls this again in the Results phase, where the
// running-hand branch no longer applies and the seat is emptied.
void Table::unseat(int seatNo) {
    Player* p = player(seatNo);
    if (!p) return;
    // Leaving a running hand is dropping out of it: the player pays for that when the hand is settled,
    // and the seat is freed then.
    if (p->inHand && phase_ >= Phase::Playing && phase_ <= Phase::Arranging) {
        p->leaving = true;
        // Someone who has dropped or declared owes the hand nothing more; the leaving mark is
        // enough.
        if (p->dropped || p->declared) return;
        if (phase_ == Phase::Declaring && seatNo == declarer_) {
            turnTimer_.cancel();
            judgeShow(seatNo, p->groups);
        } else if (phase_ == Phase::Arranging) {
            declare(seatNo, p->groups);
        } else {
            // dropPoints depends on whether a card was picked: 20 before, 40 after, or 25 and 50
            // at Pool 201.
            outOfHand(seatNo, dropPoints(*p));
            continueAfterLeaving(seatNo);
        }
        // The calls above can end the hand and empty this very seat, so p must not be used after
        // them.
        return;
    }
    // Only Point chips were bought one for one from the account, so only they are paid back. A
    // bot's chips never came from an account.
    if (setup_.variant == wire::Variant::Point && !p->bot) accounts_.add(p->nick, setup_.realMoney, p->chips);
    // The cards are copied out first, because the reset on the next line destroys the Player that
    // holds them.
    dead_.insert(dead_.end(), p->hand.begin(), p->hand.end());
    seats_[static_cast<std::size_t>(seatNo - 1)].reset();
    sendTableInfo();
    if (phase_ == Phase::Countdown && (seatsTaken().size() < 2 || humansSeated() == 0)) cancelCountdown();
}

// Closes a running Deal or Pool game between hands when no human is seated or the game is already
// decided. During a hand it does nothing.
void Table::endGameLeftBehind() {
    const bool betweenHands =
        phase_ == Phase::Results || phase_ == Phase::Waiting || phase_ == Phase::Countdown;
    if (!gameRunning_ || !betweenHands || setup_.variant == wire::Variant::Tournament) return;
    if (humansSeated() > 0 && !gameIsOver()) return;
    if (phase_ == Phase::Countdown) cancelCountdown();
    // Drops the pending result pause, whose callback would otherwise call considerStart for a game
    // that has ended.
    handScope_.clear();
    phase_ = Phase::Waiting;
    endGame();
}

void Table::joinWaitingList(Listener* link, bool join) {
    const QString nick = nickOf(link);
    if (nick.isEmpty() || setup_.variant != wire::Variant::Point) return;
    // Erasing first keeps a nick from being listed twice, and sends a repeated request to the
    // back: with A, B, C waiting, B asking again gives A, C, B and rank 3. Rank 0 means not on the
    // list.
    waitingList_.erase(std::remove(waitingList_.begin(), waitingList_.end(), nick), waitingList_.end());
    if (join && seatOf(nick) == 0) waitingList_.push_back(nick);
    const auto place = std::find(waitingList_.begin(), waitingList_.end(), nick);
    const int rank = place == waitingList_.end() ? 0 : static_cast<int>(place - waitingList_.begin()) + 1;
    sendTo(link, QStringLiteral("WAITRANK"), {QString::number(rank)});
}

void Table::rejoin(Listener* link, const QStringList&) {
    const int seatNo = seatOf(link);
    Player* p = player(seatNo);
    const auto offered = std::find(rejoinOffered_.begin(), rejoinOffered_.end(), seatNo);
    if (!p || !p->eliminated || !rejoinOpen(seatNo)) return;
    if (accounts_.balance(p->nick, setup_.realMoney) < setup_.entryFee) {
        sendTo(link, QStringLiteral("ERROR"), {QStringLiteral("3013")});
        return;
    }
    rejoinOffered_.erase(offered);
    // The returning player is still marked eliminated here, so their own old score does not count.
    // With the others at 85 and 120 they come back at 121, just behind the worst.
    int highest = 0;
    for (const auto& q : seats_)
        if (q && !q->eliminated) highest = std::max(highest, q->score);
    accounts_.add(p->nick, setup_.realMoney, -setup_.entryFee);
    p->eliminated = false;
    p->score = highest + 1;
    sendTableInfo();
    considerStart();
}

void Table::chat(Listener* link, const QStringList& f) {
    const QString nick = nickOf(link);
    const QString text = f.value(2);
    if (nick.isEmpty() || text.trimmed().isEmpty() || operatorControl(link, text)) return;
    broadcast(QStringLiteral("MSG"), {setup_.id, nick, text});
}

// Returns true when the line was a command, which tells chat not to pass it on as a message.
bool Table::operatorControl(Listener* link, const QString& text) {
    const QString line = text.trimmed();
    if (line == QLatin1String("/suspend")) {
        // Everyone hears it; only the named player's client acts on it.
        broadcast(QStringLiteral("SUSPEND"), {nickOf(link)});
        // The broadcast has to come first, while the named player's link still belongs to the
        // table.
        sendAway(link);
        return true;
    }
    if (line == QLatin1String("/disable")) {
        disable();
        return true;
    }
    return false;
}

// The seat is given up before endGameLeftBehind counts the humans who remain.
void Table::sendAway(Listener* link) {
    if (const int seatNo = forget(link); seatNo > 0) unseat(seatNo);
    endGameLeftBehind();
}

void Table::disable() {
    broadcast(QStringLiteral("GAMEDISABLE"));
    // Nobody who is sent away hears of the seats given up after it.
    std::vector<int> seats;
    // The loop runs over a copy because forget changes the watchers. Seats are emptied in a second
    // pass, when all links are gone.
    for (const Watcher& w : std::vector(watchers_))
        if (const int seatNo = forget(w.link); seatNo > 0) seats.push_back(seatNo);
    for (int seatNo : seats)
        unseat(seatNo);
}

// Runs 12 seconds after afterHand asked for a reload. The seat may have changed hands since, hence
// the nick check; a player who reloaded enough, sat out or turned on autoReload keeps the seat.
void Table::reloadWindowOver(int seatNo, const QString& nick) {
    Player* p = player(seatNo);
    if (!p || p->nick != nick || p->bot || p->autoReload || p->satOut || p->chips >= setup_.minLimit) return;
    // The link is saved because unseat may destroy the Player.
    Listener* link = p->link;
    unseat(seatNo);
    // If a hand is running, unseat only marks the player as leaving; the error is sent only when
    // the seat is really empty.
    if (!player(seatNo)) sendTo(link, QStringLiteral("ERROR"), {QStringLiteral("3012")});
}

// Fills the seats from 1 upwards, people before bots, and ignores names beyond maxPlayers. Old
// seats are reset directly, without the payback or messages of unseat.
void Table::startTournament(const QStringList& people, const QStringList& bots) {
    for (int i = 0; i < 6; ++i)
        seats_[i].reset();
    int seatNo = 1;
    for (const QString& nick : people + bots) {
        if (seatNo > setup_.maxPlayers) break;
        const bool bot = bots.contains(nick);
        seatPerson(nullptr, nick, seatNo);
        Player* p = player(seatNo);
        p->bot = bot;
        p->chips = kTournamentChips;
        // Players are seated without a link and get one only if they are already watching under
        // the same nick.
        for (const Watcher& w : watchers_)
            if (w.nick == nick) p->link = w.link;
        ++seatNo;
    }
    gameRunning_ = true;
    dealsInGame_ = 0;
    sendTableInfo();
    considerStart();
}

}  // namespace standin::game
