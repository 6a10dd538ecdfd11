#include "game/table.h"

#include <algorithm>

#include "link/command.h"
#include "platform/json.h"

namespace standin::game {

using platform::printNumber;

Table::Table(TableSetup setup, Accounts& accounts, platform::Clock& clock, std::uint64_t seed)
    : setup_(std::move(setup)),
      kind_(kindOf(setup_.variant)),
      accounts_(accounts),
      clock_(clock),
      random_(seed),
      handScope_(clock),
      tableScope_(clock) {}

Table::~Table() = default;

Player* Table::player(int seatNo) {
    if (seatNo < 1 || seatNo > 6) return nullptr;
    auto& s = seats_[static_cast<std::size_t>(seatNo - 1)];
    return s ? &*s : nullptr;
}

int Table::seatOf(const QString& nick) const {
    for (int i = 0; i < 6; ++i)
        if (seats_[i] && seats_[i]->nick == nick) return i + 1;
    return 0;
}

int Table::seatOf(Listener* link) const {
    // By the connection, not the name: a name alone never speaks for a seat.
    for (int i = 0; i < 6; ++i)
        if (link && seats_[i] && seats_[i]->link == link) return i + 1;
    return 0;
}

QString Table::nickOf(Listener* link) const {
    for (const Watcher& w : watchers_)
        if (w.link == link) return w.nick;
    return {};
}

std::vector<int> Table::seatsInHand() const {
    std::vector<int> out;
    for (int i = 0; i < 6; ++i)
        if (seats_[i] && seats_[i]->inHand && !seats_[i]->dropped) out.push_back(i + 1);
    return out;
}

std::vector<int> Table::seatsTaken() const {
    std::vector<int> out;
    for (int i = 0; i < 6; ++i)
        if (seats_[i]) out.push_back(i + 1);
    return out;
}

int Table::humansSeated() const {
    return static_cast<int>(
        std::count_if(seats_.begin(), seats_.end(), [](const auto& s) { return s && !s->bot; }));
}

int Table::freeSeats() const {
    int free = 0;
    for (int i = 0; i < setup_.maxPlayers; ++i)
        if (!seats_[i] && reservedFor_[i].isEmpty()) ++free;
    return free;
}

void Table::sendTo(Listener* link, const QString& word, const QStringList& fields) {
    if (!link) return;
    // Names and chat come from players; a field that holds a separator is not sent rather than forged.
    if (const auto cmd = wire::buildCommand(wire::Form::Game, word, fields)) link->send(*cmd);
}

void Table::broadcast(const QString& word, const QStringList& fields) {
    // A listener may leave while it hears a command; walk a copy.
    const auto listeners = watchers_;
    for (const Watcher& w : listeners)
        sendTo(w.link, word, fields);
}

void Table::sendToSeat(int seatNo, const QString& word, const QStringList& fields) {
    if (Player* p = player(seatNo)) sendTo(p->link, word, fields);
}

QStringList Table::tableDetails() const {
    const QString capacity = QString::number(setup_.maxPlayers);
    switch (setup_.variant) {
        case wire::Variant::Point:
            return {capacity,
                    setup_.name,
                    printNumber(setup_.minLimit),
                    printNumber(setup_.maxLimit),
                    printNumber(setup_.pointValue),
                    printNumber(setup_.rakePercent),
                    printNumber(setup_.maxRake)};
        case wire::Variant::Deal:
        case wire::Variant::Pool:
            return {capacity,
                    setup_.name,
                    printNumber(setup_.entryFee),
                    QString::number(setup_.dealCount),
                    printNumber(setup_.rakePercent),
                    printNumber(setup_.maxRake),
                    printNumber(prize())};
        case wire::Variant::Tournament:
            break;
    }
    return {capacity,
            setup_.name,
            printNumber(setup_.entryFee),
            QString::number(setup_.dealCount),
            setup_.tournamentName,
            printNumber(setup_.tournamentPrize),
            setup_.tournamentId,
            setup_.id};
}

QStringList Table::tableInfo() const {
    QStringList records;
    for (int i = 0; i < 6; ++i) {
        const auto& p = seats_[i];
        if (!p) continue;
        const double shown = setup_.variant == wire::Variant::Pool ? p->score : p->chips;
        const bool onTable = !p->eliminated;
        const bool connected = p->bot || p->link != nullptr;
        records.push_back(QStringLiteral("%1:%2:%3:%4:%5:%6")
                              .arg(i + 1)
                              .arg(p->nick, printNumber(shown))
                              .arg(onTable ? 1 : 0)
                              .arg(p->inHand && !p->dropped ? 1 : 0)
                              .arg(connected ? 1 : 0));
    }
    return records;
}

void Table::sendTableInfo() {
    broadcast(QStringLiteral("TBLINFO"), tableInfo());
}

void Table::join(Listener* link, const QString& nick) {
    // One player, one place: a connection of the same name from before is logged out of the table.
    for (const Watcher& w : std::vector(watchers_))
        if (w.nick == nick && w.link != link) sendTo(w.link, QStringLiteral("LOGGEDOUT"), {nick});
    watchers_.erase(std::remove_if(watchers_.begin(), watchers_.end(),
                                   [&](const Watcher& w) { return w.link == link || w.nick == nick; }),
                    watchers_.end());
    watchers_.push_back({link, nick});
    sendTo(link, QStringLiteral("TABLEDETAILS"), tableDetails());
    // A person coming back takes up the seat again; nobody takes over a bot's by its name. One who left
    // in the middle of the hand and is back before it is settled keeps the seat: out of this hand, in the
    // next, as the seat's record, which names the player, tells the client.
    if (Player* p = player(seatOf(nick)); p && !p->bot) {
        p->link = link;
        p->leaving = false;
    }
    const int seatNo = seatOf(link);
    // Everyone learns that the player's link is back.
    sendTableInfo();
    if (setup_.variant != wire::Variant::Tournament)
        sendTo(link, QStringLiteral("CHATSETTINGS"),
               {QStringLiteral("N"), QStringLiteral("Y"), QStringLiteral("N")});
    if (seatNo > 0 && setup_.variant != wire::Variant::Point)
        broadcast(QStringLiteral("CONNECTPLAYER"), {QString::number(seatNo)});
    if (phase_ == Phase::Countdown)
        sendTo(link, QStringLiteral("ROUNDSTART"),
               {QString::number(std::max<platform::Millis>(0, handStarts_ - clock_.now() - kind_.tossLead))});
    if (phase_ >= Phase::Playing && phase_ <= Phase::Arranging) sendRunningHand(link, seatNo);
    // Whoever lost the seat, or was marked away, while the link was down learns it now.
    if (lostOnPoorNetwork_.removeAll(nick) > 0)
        sendTo(link, QStringLiteral("ERROR"), {QStringLiteral("3014")});
    // An offer to rejoin the game that the lost link took with it is made again.
    if (seatNo > 0 && rejoinOpen(seatNo)) sendRejoinOffer(seatNo);
    // So is a request to reload before the next hand, within the time still left to it.
    if (seatNo > 0 && setup_.variant == wire::Variant::Point) askForReload(seatNo);
    if (const Player* p = player(seatNo); p && p->away)
        sendTo(link, QStringLiteral("ERROR"), {QStringLiteral("3014"), QString(), QString::number(seatNo)});
}

// A returning player sees the hand as it stands: the joker before any card, the own hand, the open pile
// and whose turn it is.
void Table::sendRunningHand(Listener* link, int seatNo) {
    sendTo(link, QStringLiteral("JOKER"), {QString::number(cut_), QString::number(dealsInGame_)});
    Player* p = player(seatNo);
    if (p && p->inHand && !p->dropped) {
        Groups groups = sameCards(flatten(p->groups), p->hand) ? p->groups : groupsBySuit(p->hand);
        groups.erase(std::remove_if(groups.begin(), groups.end(), [](const Cards& g) { return g.empty(); }),
                     groups.end());
        // One group would read as a fresh deal: a hand of a single suit is split in two.
        if (groups.size() == 1 && groups.front().size() > 1) {
            Cards& only = groups.front();
            Cards tail(only.begin() + static_cast<long>(only.size() / 2), only.end());
            only.resize(only.size() / 2);
            groups.push_back(tail);
        }
        QStringList fields;
        for (const Cards& g : groups)
            fields.push_back(joinCodes(g, QChar(',')));
        sendTo(link, QStringLiteral("GROUP"), fields);
    }
    sendTo(link, QStringLiteral("OPENDECK"),
           open_.empty() ? QStringList() : QStringList{joinCodes(open_, ':')});
    if (phase_ == Phase::Playing && turn_ > 0) {
        const Player* t = player(turn_);
        const int elapsed = static_cast<int>((clock_.now() - turnStarted_) / kSecond);
        sendTo(link, QStringLiteral("TURN"),
               {QString::number(turn_), QString::number(std::max(1, kind_.turnSeconds - elapsed)),
                QString::number(t ? t->extraLeft : 0)});
    }
}

int Table::forget(Listener* link) {
    const int seatNo = seatOf(link);
    waitingList_.erase(std::remove(waitingList_.begin(), waitingList_.end(), nickOf(link)),
                       waitingList_.end());
    watchers_.erase(
        std::remove_if(watchers_.begin(), watchers_.end(), [&](const Watcher& w) { return w.link == link; }),
        watchers_.end());
    if (Player* p = player(seatNo)) p->link = nullptr;
    return seatNo;
}

void Table::drop(Listener* link) {
    const int seatNo = forget(link);
    if (seatNo > 0 && setup_.variant != wire::Variant::Point)
        broadcast(QStringLiteral("DISCONNECTPLAYER"), {QString::number(seatNo)});
}

void Table::command(Listener* link, const QStringList& f) {
    const QString word = f.value(0).trimmed();
    if (!seatCommand(link, word, f)) handCommand(link, word, f);
    // CHARLIE answers our TANGO; PREFINISHED and REMOVEPREFINISHED only announce a finish the player may
    // still take back, and error reports are the client's own business.
}

// Seats, chips and the waiting list; false for a word of another kind.
bool Table::seatCommand(Listener* link, const QString& word, const QStringList& f) {
    const int mySeat = seatOf(link);
    if (word == QLatin1String("CREDITINFO")) {
        sendTo(link, QStringLiteral("BANK"),
               {nickOf(link), printNumber(accounts_.balance(nickOf(link), setup_.realMoney))});
    } else if (word == QLatin1String("SEATRESERVEDREQ")) {
        requestSeat(link, f);
    } else if (word == QLatin1String("TAKECREDIT")) {
        takeCredit(link, f);
    } else if (word == QLatin1String("RELOADCREDIT")) {
        reloadCredit(link, f);
    } else if (word == QLatin1String("SEATUNRESERVED")) {
        for (int i = 0; i < 6; ++i)
            if (reservedFor_[i] == nickOf(link)) releaseReservation(i + 1);
    } else if (word == QLatin1String("SEATOUT")) {
        // A player who won't reload sits out, keeping the seat, until chips are added.
        if (Player* p = player(mySeat)) p->satOut = true;
        if (const Player* p = player(mySeat))
            for (const auto& w : std::vector(watchers_))
                if (w.link != link)
                    sendTo(w.link, QStringLiteral("SEATOUT"),
                           {QString::number(mySeat), p->nick, printNumber(p->chips)});
    } else if (word == QLatin1String("LOGGEDOUTPLAYER")) {
        if (mySeat > 0) unseat(mySeat);
        drop(link);
        endGameLeftBehind();
    } else if (word == QLatin1String("AUTORELOAD")) {
        if (Player* p = player(mySeat)) p->autoReload = f.value(1) == QLatin1String("Y");
    } else if (word == QLatin1String("JOINWAIT") || word == QLatin1String("UNJOINWAIT")) {
        joinWaitingList(link, word == QLatin1String("JOINWAIT"));
    } else if (word == QLatin1String("SEATREJOINREQ")) {
        rejoin(link, f);
    } else {
        return false;
    }
    return true;
}

// The hand's moves, the chat, Pool's split and a return from being away.
void Table::handCommand(Listener* link, const QString& word, const QStringList& f) {
    const int mySeat = seatOf(link);
    // A move names the mover's seat; one that names another seat is not the player's to make.
    const bool ownSeat = mySeat > 0 && wholeField(f, 1) == mySeat;
    const auto groupsFrom = [&](int first) {
        Groups groups;
        for (int i = first; i < f.size(); ++i)
            groups.push_back(readCodes(f.at(i), QChar(',')).value_or(Cards{-1}));
        return groups;
    };
    if (word == QLatin1String("REQCARD")) {
        if (ownSeat) pick(mySeat, f.value(2) == QLatin1String("O"));
    } else if (word == QLatin1String("THROWNCARD")) {
        if (ownSeat) discard(mySeat, wholeField(f, 2));
    } else if (word == QLatin1String("FINISHED")) {
        if (ownSeat) finish(mySeat, wholeField(f, 2));
    } else if (word == QLatin1String("DECLARE") || word == QLatin1String("DECLAREALL")) {
        if (ownSeat) declare(mySeat, groupsFrom(3));
    } else if (word == QLatin1String("DROP")) {
        if (ownSeat) dropHand(mySeat, groupsFrom(2));
    } else if (word == QLatin1String("GROUP")) {
        if (mySeat > 0 && wholeField(f, 2) == mySeat) reportGroups(mySeat, groupsFrom(3));
    } else if (word == QLatin1String("MSG")) {
        chat(link, f);
    } else if (word == QLatin1String("DEALING")) {
        askForSplit(link);
    } else if (word == QLatin1String("CONFIRMDEAL")) {
        voteSplit(link, f.value(1));
    } else if (word == QLatin1String("IAMBACK")) {
        if (Player* p = player(mySeat); p && p->away) {
            p->away = false;
            p->missedTurns = 0;
            broadcast(QStringLiteral("IAMBACK"), {QString::number(mySeat)});
        }
    }
}

TableRow Table::row() const {
    TableRow r;
    r.tableId = setup_.id;
    r.variant = setup_.variant;
    r.maxPlayers = setup_.maxPlayers;
    QStringList names;
    for (const auto& p : seats_)
        if (p) names.push_back(p->nick);
    r.playerCount = static_cast<int>(names.size());
    r.players = names.join(QChar(','));
    r.pointValue = setup_.pointValue;
    r.minLimit = setup_.variant == wire::Variant::Point ? setup_.minLimit : setup_.entryFee;
    r.maxLimit = setup_.variant == wire::Variant::Point ? setup_.maxLimit : setup_.entryFee;
    r.prize = prize();
    r.poolType = setup_.poolType;
    r.realMoney = setup_.realMoney;
    return r;
}

std::optional<Cards> Table::handOf(const QString& nick) const {
    const int seat = seatOf(nick);
    if (!seat) return std::nullopt;
    return seats_[seat - 1]->hand;
}

std::optional<Cards> Table::runningHandOf(const QString& nick) const {
    if (phase_ < Phase::Playing || phase_ > Phase::Arranging) return std::nullopt;
    const int seat = seatOf(nick);
    if (!seat) return std::nullopt;
    const Player& p = *seats_[seat - 1];
    if (!p.inHand || p.dropped) return std::nullopt;
    return p.hand;
}

QString Table::describe() const {
    static const char* const phases[] = {"waiting", "countdown", "playing",    "declaring", "arranging",
                                         "results", "offer",     "split vote", "over"};
    QStringList seats;
    for (int i = 0; i < 6; ++i) {
        const auto& p = seats_[static_cast<std::size_t>(i)];
        if (!p && reservedFor_[static_cast<std::size_t>(i)].isEmpty()) continue;
        if (!p) {
            seats.push_back(QStringLiteral("%1: held for %2").arg(i + 1).arg(reservedFor_[i]));
            continue;
        }
        QStringList flags;
        if (!p->bot && !p->link) flags.push_back(QStringLiteral("link down"));
        if (p->inHand) flags.push_back(QStringLiteral("in hand"));
        if (p->leaving) flags.push_back(QStringLiteral("leaving"));
        if (p->satOut) flags.push_back(QStringLiteral("sat out"));
        if (p->reloadAskedUntil > clock_.now()) flags.push_back(QStringLiteral("asked to reload"));
        seats.push_back(
            QStringLiteral("%1: %2 %3%4")
                .arg(i + 1)
                .arg(p->nick, printNumber(p->chips),
                     flags.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(flags.join(", "))));
    }
    QStringList watching;
    for (const Watcher& w : watchers_)
        watching.push_back(w.nick);
    return QStringLiteral("table %1 %2, hand %3; seats %4; watching %5")
        .arg(setup_.id, QLatin1String(phases[static_cast<int>(phase_)]))
        .arg(handId_)
        .arg(seats.isEmpty() ? QStringLiteral("none") : seats.join(QStringLiteral("; ")),
             watching.isEmpty() ? QStringLiteral("nobody") : watching.join(QChar(',')));
}

bool Table::cardsConserved() const {
    if (phase_ < Phase::Playing || phase_ > Phase::Results || cut_ < 0) return true;
    Cards all = closed_;
    all.insert(all.end(), open_.begin(), open_.end());
    all.push_back(cut_);
    if (finishCard_) all.push_back(*finishCard_);
    all.insert(all.end(), dead_.begin(), dead_.end());
    for (const auto& p : seats_)
        if (p) all.insert(all.end(), p->hand.begin(), p->hand.end());
    return sameCards(all, freshShoe());
}

}  // namespace standin::game
