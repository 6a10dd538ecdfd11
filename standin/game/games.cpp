/*
 * Holds the tables and tournaments on offer, and runs one server per variant that leads
 * connections to them. The constructor fills the lists; later tables appear when freeTable() finds
 * no seat or a tournament starts. A tournament moves from RegStart, by way of SeatFull if it fills
 * up, to Run and Complete, and is then announced again as a new entry with a new id. Tables and
 * tournaments stay on the heap and are not removed while Games lives, so the raw pointers held by
 * callbacks remain good.
 */
#include "game/games.h"

#include <QCryptographicHash>

#include <algorithm>

#include "game/game_server.h"
#include "game/table.h"
#include "platform/settings.h"

namespace standin::game {
namespace {

// A tournament starts this long after its first player registers.
constexpr platform::Millis kTournamentLead = 60000;
// A finished tournament is announced again after this pause.
constexpr platform::Millis kTournamentRepeat = 30000;
constexpr int kTournamentSeats = 6;

// Names are dealt in turn through `nextBot` and wrap round after twelve, so the same name can sit
// at several tables. One table draws fewer than twelve in a row and so gets no name twice.
const QStringList& botNames() {
    static const QStringList names{
        QStringLiteral("Asha_bot"), QStringLiteral("Bharat_bot"), QStringLiteral("Chitra_bot"),
        QStringLiteral("Dev_bot"),  QStringLiteral("Esha_bot"),   QStringLiteral("Farhan_bot"),
        QStringLiteral("Gita_bot"), QStringLiteral("Hari_bot"),   QStringLiteral("Indu_bot"),
        QStringLiteral("Jai_bot"),  QStringLiteral("Kavya_bot"),  QStringLiteral("Lalit_bot"),
    };
    return names;
}

TableSetup pointSetup(int id, int seats, double value, bool real) {
    TableSetup s;
    s.id = QString::number(id);
    s.variant = wire::Variant::Point;
    s.name = seats == 2 ? QStringLiteral("Head to Head") : QStringLiteral("Full House");
    s.maxPlayers = seats;
    s.pointValue = value;
    // Both limits scale with the point value: a table at 0.5 a point has half the limits of one at
    // 1.
    s.minLimit = kMostPoints * value;
    s.maxLimit = 10 * kMostPoints * value;
    s.realMoney = real;
    return s;
}

// A Deal table (pool 0) or a Pool table of 101 or 201 points, paid for with an entry fee.
TableSetup feeSetup(int id, int seats, int pool, double fee, bool real) {
    TableSetup s;
    s.id = QString::number(id);
    s.variant = pool == 0 ? wire::Variant::Deal : wire::Variant::Pool;
    s.name = pool == 0 ? QStringLiteral("Best of Two") : QStringLiteral("Pool %1").arg(pool);
    s.maxPlayers = seats;
    s.entryFee = fee;
    s.dealCount = pool == 0 ? 2 : 0;
    s.poolType = pool;
    s.realMoney = real;
    return s;
}

// Leaves out the id and name, and the limits, which follow from the point value. Comparing doubles
// exactly works because the values are set from constants or copied from another setup, never
// calculated.
bool sameKind(const TableSetup& a, const TableSetup& b) {
    return a.variant == b.variant && a.maxPlayers == b.maxPlayers && a.realMoney == b.realMoney &&
           a.pointValue == b.pointValue && a.entryFee == b.entryFee && a.poolType == b.poolType;
}

}  // namespace

struct Games::Impl {
    struct Tourney {
        TourneyRow row;
        QStringList registered;
        // Holds one timed step at a time: first the start of play, later the repeat announcement.
        platform::Pending start;
        Table* table = nullptr;
    };

    // Members are initialised in the order they are declared, so `ownClock` has to stay above
    // `clock`, which may refer to it. With an external clock `ownClock` is null.
    Impl(Games& owner, Accounts& a, quint64 s, platform::Clock* external)
        : games(owner),
          accounts(a),
          seed(s),
          ownClock(external ? nullptr : std::make_unique<platform::Clock>(platform::Clock::Mode::Real)),
          clock(external ? *external : *ownClock),
          epoch(QDateTime::currentDateTimeUtc()) {
        addTable(pointSetup(1201, 2, 1, false));
        addTable(pointSetup(1202, 6, 1, false));
        addTable(pointSetup(1211, 2, 0.5, true));
        addTable(pointSetup(1212, 6, 1, true));
        addTable(feeSetup(1501, 2, 0, 100, false));
        addTable(feeSetup(1502, 6, 0, 50, false));
        addTable(feeSetup(1511, 2, 0, 10, true));
        addTable(feeSetup(1601, 6, 101, 100, false));
        addTable(feeSetup(1602, 6, 201, 100, false));
        addTable(feeSetup(1603, 2, 101, 100, false));
        addTable(feeSetup(1611, 6, 101, 10, true));
        announceTournament(QStringLiteral("Sunrise Freeroll"), 0, 500);
        announceTournament(QStringLiteral("Evening Cup"), 50, 250);
    }

    // Each table shuffles from a seed of its own, made from the games' seed and its id.
    quint64 seedFor(const QString& id) const {
        const QByteArray h =
            QCryptographicHash::hash(QByteArray::number(seed) + id.toUtf8(), QCryptographicHash::Sha256);
        // Packs the first eight bytes of the hash, highest first. Without the cast to quint8 a
        // byte of 0x80 or more could be sign-extended where char is signed, and would overwrite
        // the bits already gathered.
        quint64 out = 0;
        for (int i = 0; i < 8; ++i)
            out = (out << 8) | static_cast<quint8>(h[i]);
        return out;
    }

    Table* addTable(const TableSetup& setup) {
        auto table = std::make_unique<Table>(setup, accounts, clock, seedFor(setup.id));
        // Two-seat tables get one bot and larger ones three, which leaves room for players.
        // Tournament tables get none here, since startTournament() hands over its bots together
        // with the registered players.
        const int bots = setup.variant == wire::Variant::Tournament ? 0 : setup.maxPlayers == 2 ? 1 : 3;
        for (int i = 0; i < bots; ++i)
            table->seatBot(botNames()[(nextBot++) % botNames().size()]);
        Table* raw = table.get();
        tables.push_back(std::move(table));
        return raw;
    }

    Table* find(const QString& id) const {
        for (const auto& t : tables)
            if (t->setup().id == id) return t.get();
        return nullptr;
    }

    int nextId(int from) const {
        int id = from;
        while (find(QString::number(id)))
            ++id;
        return id;
    }

    void announceTournament(const QString& name, double fee, double prize) {
        auto t = std::make_unique<Tourney>();
        t->row.tournamentId = QString::number(nextTournamentId++);
        t->row.name = name;
        t->row.entryFee = fee;
        t->row.maxPlayer = kTournamentSeats;
        t->row.prizeValue = prize;
        t->row.status = QStringLiteral("RegStart");
        // `epoch` turns the clock's milliseconds into a date to show. This start is provisional:
        // no timer runs yet, and the first registration sets both the time and the timer.
        t->row.start = epoch.addMSecs(clock.now() + kTournamentLead);
        t->row.rounds = 1;
        t->row.playersPerTable = kTournamentSeats;
        tourneys.push_back(std::move(t));
    }

    Tourney* tourney(const QString& id) const {
        for (const auto& t : tourneys)
            if (t->row.tournamentId == id) return t.get();
        return nullptr;
    }

    // Runs from the timer set by the first registration, so somebody is registered. The row gets
    // its table id and status, and the callback is in place, before the listener is told and the
    // table is started.
    void startTournament(Tourney& t) {
        TableSetup s;
        s.id = QString::number(nextId(1701));
        s.variant = wire::Variant::Tournament;
        s.name = t.row.name;
        s.maxPlayers = kTournamentSeats;
        s.entryFee = t.row.entryFee;
        s.dealCount = 2;
        // Entry fees are taken from real money, so the table plays for it too.
        s.realMoney = true;
        s.tournamentId = t.row.tournamentId;
        s.tournamentName = t.row.name;
        s.tournamentPrize = t.row.prizeValue;
        t.table = addTable(s);
        t.row.tableId = s.id;
        t.row.status = QStringLiteral("Run");
        QStringList bots;
        // Bots fill the empty seats: with two players registered, i runs from 2 to 5 and adds
        // four.
        for (int i = static_cast<int>(t.registered.size()); i < kTournamentSeats; ++i)
            bots.push_back(botNames()[(nextBot++) % botNames().size()]);
        // The callbacks outlive this call, so they keep a pointer to the heap object; it stays
        // good when announcing a new tournament makes the vector grow.
        Tourney* tp = &t;
        t.table->onTournamentOver = [this, tp](const QStringList&) {
            tp->row.status = QStringLiteral("Complete");
            tp->start = clock.after(kTournamentRepeat, [this, tp] {
                announceTournament(tp->row.name, tp->row.entryFee, tp->row.prizeValue);
            });
        };
        if (games.onTournamentStart) games.onTournamentStart(t.row.tournamentId, s.id, t.registered);
        t.table->startTournament(t.registered, bots);
    }

    Games& games;
    Accounts& accounts;
    quint64 seed;
    std::unique_ptr<platform::Clock> ownClock;
    platform::Clock& clock;
    QDateTime epoch;
    int nextBot = 0;
    int nextTournamentId = 501;
    std::vector<std::unique_ptr<Table>> tables;
    std::vector<std::unique_ptr<Tourney>> tourneys;
    wire::CipherKeys keys = wire::CipherKeys::fromSettings(platform::Settings());
    // Servers go before the tables their connections speak to.
    std::array<std::unique_ptr<GameServer>, 4> servers;
};

Games::Games(Accounts& accounts, quint64 seed)
    : impl_(std::make_unique<Impl>(*this, accounts, seed, nullptr)) {}

// The caller's clock is kept by reference and must outlive this object.
Games::Games(Accounts& accounts, quint64 seed, platform::Clock& clock)
    : impl_(std::make_unique<Impl>(*this, accounts, seed, &clock)) {}

// Defined here because unique_ptr needs the complete Impl to delete it.
Games::~Games() = default;

bool Games::listen(const QHostAddress& address, std::array<quint16, 4> ports) {
    const wire::CipherKeys& keys = impl_->keys;
    // The order must match the values of wire::Variant: servers are stored by position in this
    // list, but port() looks them up by the enum's value.
    const wire::Variant variants[] = {wire::Variant::Point, wire::Variant::Deal, wire::Variant::Pool,
                                      wire::Variant::Tournament};
    for (int i = 0; i < 4; ++i) {
        const wire::Variant v = variants[i];
        auto server = std::make_unique<GameServer>(
            wire::linkOf(v), keys, impl_->clock, [this, v](const QString& tableId, const QString&) -> Table* {
                // A table answers only on its own variant's server: a Pool table's id sent to the
                // Deal port finds nothing, even though the table exists.
                Table* t = impl_->find(tableId.trimmed());
                return t && t->setup().variant == v ? t : nullptr;
            });
        server->onTraffic = [this](const QString& line) {
            if (onTraffic) onTraffic(line);
        };
        // The first port that can't be opened ends the call; servers stored before it keep
        // running.
        if (!server->listen(address, ports[static_cast<std::size_t>(i)])) return false;
        impl_->servers[static_cast<std::size_t>(i)] = std::move(server);
    }
    return true;
}

quint16 Games::port(wire::Variant variant) const {
    // A variant whose server isn't listening yet has a null entry and reports port 0.
    const auto& s = impl_->servers[static_cast<std::size_t>(variant)];
    return s ? s->port() : 0;
}

std::vector<TableRow> Games::tables() const {
    std::vector<TableRow> rows;
    for (const auto& t : impl_->tables)
        if (t->setup().variant != wire::Variant::Tournament) rows.push_back(t->row());
    return rows;
}

std::vector<TourneyRow> Games::tournaments() const {
    std::vector<TourneyRow> rows;
    for (const auto& t : impl_->tourneys) {
        // The stored row doesn't track who has joined, so the copy is completed from `registered`.
        TourneyRow r = t->row;
        r.joined = t->registered;
        r.playerCount = static_cast<int>(t->registered.size());
        rows.push_back(r);
    }
    return rows;
}

void Games::disableAll() {
    for (const auto& t : impl_->tables)
        t->disable();
}

bool Games::cardsConserved() const {
    return std::all_of(impl_->tables.begin(), impl_->tables.end(),
                       [](const auto& t) { return t->cardsConserved(); });
}

std::optional<std::vector<int>> Games::handOf(const QString& tableId, const QString& player) const {
    const Table* t = impl_->find(tableId);
    if (!t) return std::nullopt;
    return t->handOf(player);
}

std::optional<std::vector<int>> Games::runningHandOf(const QString& tableId, const QString& player) const {
    const Table* t = impl_->find(tableId);
    if (!t) return std::nullopt;
    return t->runningHandOf(player);
}

QString Games::describe(const QString& tableId) const {
    const Table* t = impl_->find(tableId);
    return t ? t->describe() : QString();
}

// Tries the named table first, then another of the same kind, and opens a new one only when all of
// those are full. A tournament table is returned even when full, since its seats come from
// registration. An unknown id gives an empty string.
QString Games::freeTable(const QString& likeTableId) const {
    Table* like = impl_->find(likeTableId.trimmed());
    if (!like) return {};
    if (like->setup().variant == wire::Variant::Tournament || like->freeSeats() > 0) return like->setup().id;
    for (const auto& t : impl_->tables)
        if (sameKind(t->setup(), like->setup()) && t->freeSeats() > 0) return t->setup().id;
    TableSetup setup = like->setup();
    // The search for a free id starts just above the full table's: from 1201 it tries 1202, finds
    // it taken, and settles on 1203. addTable() seats bots at the copy as well.
    setup.id = QString::number(impl_->nextId(like->setup().id.toInt() + 1));
    return impl_->addTable(setup)->setup().id;
}

bool Games::registerPlayer(const QString& tournamentId, const QString& player, QString* message) {
    Impl::Tourney* t = impl_->tourney(tournamentId);
    // Sets the message if one is wanted and returns false, so a refusal is a single return. All
    // refusals come before the fee is taken, which leaves a refused player's balance untouched.
    const auto say = [message](const QString& text) {
        if (message) *message = text;
        return false;
    };
    if (!t) return say(QStringLiteral("There is no such tournament."));
    if (t->registered.contains(player))
        return say(QStringLiteral("You are already registered for this tournament."));
    if (t->row.status != QLatin1String("RegStart"))
        return say(QStringLiteral("Registration for this tournament is closed."));
    if (impl_->accounts.balance(player, true) < t->row.entryFee)
        return say(QStringLiteral("Your balance is too low for the entry fee."));
    impl_->accounts.add(player, true, -t->row.entryFee);
    t->registered.push_back(player);
    // The first player starts the countdown. If the clock reads 5000, the shown start is `epoch`
    // plus 65 seconds, and the timer fires 60 seconds from now.
    if (t->registered.size() == 1) {
        t->row.start = impl_->epoch.addMSecs(impl_->clock.now() + kTournamentLead);
        t->start = impl_->clock.after(kTournamentLead, [this, t] { impl_->startTournament(*t); });
    }
    // The sixth registration closes the list but doesn't bring the start forward.
    if (t->registered.size() >= static_cast<qsizetype>(t->row.maxPlayer))
        t->row.status = QStringLiteral("SeatFull");
    if (message)
        *message = QStringLiteral("You are registered. The tournament starts at %1.")
                       .arg(t->row.start.toLocalTime().toString(QStringLiteral("HH:mm")));
    return true;
}

bool Games::unregisterPlayer(const QString& tournamentId, const QString& player, QString* message) {
    Impl::Tourney* t = impl_->tourney(tournamentId);
    // SeatFull counts as open here: it bars new players, but those inside may still leave until
    // play starts.
    const bool open =
        t && (t->row.status == QLatin1String("RegStart") || t->row.status == QLatin1String("SeatFull"));
    if (!t || !t->registered.contains(player) || !open) {
        if (message)
            *message = QStringLiteral("You are not registered for a tournament that has yet to start.");
        return false;
    }
    t->registered.removeAll(player);
    impl_->accounts.add(player, true, t->row.entryFee);
    // A place is free again, so a full tournament reopens.
    t->row.status = QStringLiteral("RegStart");
    // The last player to leave stops the countdown, so a tournament doesn't start with bots alone;
    // the next registration sets a fresh one.
    if (t->registered.isEmpty()) t->start.cancel();
    if (message)
        *message = QStringLiteral("You are no longer registered; the entry fee is back in your account.");
    return true;
}

}  // namespace standin::game
