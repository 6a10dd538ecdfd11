// Placeholder of the game servers: a fixed catalogue and registration, no game server listens.
#include "standin/game/games.h"

namespace standin::game {

// Asking about an unknown player gives the starting amounts without making a record.
double Accounts::balance(const QString& player, bool realMoney) const {
    const auto it = balances_.find(player);
    const Balance b = it == balances_.end() ? Balance{} : it->second;
    return realMoney ? b.real : b.play;
}

// A player's first change makes the record with the starting amounts, then applies: -50 in real
// money leaves a new player 4950.
void Accounts::add(const QString& player, bool realMoney, double amount) {
    Balance& b = balances_[player];
    (realMoney ? b.real : b.play) += amount;
}

void Accounts::refillPlayMoney(const QString& player) {
    balances_[player].play = kPlayMoneyStart;
}

// Holds the caller's accounts by reference, so they must outlive the games.
struct Games::Impl {
    Accounts& accounts;
    std::vector<TourneyRow> tourneys;
};

Games::Games(Accounts& accounts, quint64) : impl_(std::make_unique<Impl>(Impl{accounts, {}})) {
    TourneyRow t;
    t.tournamentId = QStringLiteral("730");
    t.tableId = QStringLiteral("55");
    t.name = QStringLiteral("Evening Cup");
    t.entryFee = 50;
    t.maxPlayer = 6;
    t.prizeValue = 250;
    t.start = QDateTime::currentDateTime().addSecs(600);
    t.status = QStringLiteral("RegStart");
    t.rounds = 1;
    t.playersPerTable = 6;
    impl_->tourneys.push_back(t);
}

Games::Games(Accounts& accounts, quint64 seed, platform::Clock&) : Games(accounts, seed) {}
// Defined here, where Impl is complete, because unique_ptr needs the full type to delete it.
Games::~Games() = default;

bool Games::listen(const QHostAddress&, std::array<quint16, 4>) {
    return true;
}

quint16 Games::port(wire::Variant) const {
    return 0;
}

// Deal and Pool rows carry one amount as both limits, as Table::row does with the entry fee. Their
// prize is 90 percent of a full table's fees: 6 x 50 = 300 gives 270.
std::vector<TableRow> Games::tables() const {
    return {{"101", wire::Variant::Point, 6, 0, {}, 0.05, 40, 400, 0, 0, false},
            {"102", wire::Variant::Point, 2, 0, {}, 1, 80, 800, 0, 0, true},
            {"201", wire::Variant::Deal, 2, 0, {}, 0, 100, 100, 180, 0, false},
            {"301", wire::Variant::Pool, 6, 0, {}, 0, 50, 50, 270, 101, false},
            {"302", wire::Variant::Pool, 6, 0, {}, 0, 50, 50, 270, 201, false}};
}

std::vector<TourneyRow> Games::tournaments() const {
    return impl_->tourneys;
}

// Each listed table has 0 players, so the one asked about has a seat free itself.
QString Games::freeTable(const QString& likeTableId) const {
    return likeTableId;
}

bool Games::registerPlayer(const QString& tournamentId, const QString& player, QString* message) {
    for (TourneyRow& t : impl_->tourneys) {
        if (t.tournamentId != tournamentId) continue;
        // A name stands in the list once, and playerCount is taken from the list's size.
        if (!t.joined.contains(player)) t.joined.append(player);
        t.playerCount = static_cast<int>(t.joined.size());
        impl_->accounts.add(player, true, -t.entryFee);
        return true;
    }
    if (message) *message = QStringLiteral("No such tournament");
    return false;
}

bool Games::unregisterPlayer(const QString& tournamentId, const QString& player, QString* message) {
    for (TourneyRow& t : impl_->tourneys) {
        // The id is tested first, so removeOne touches only the matching tournament. A player who
        // isn't on its list falls through to the refusal, and no fee is paid back.
        if (t.tournamentId != tournamentId || !t.joined.removeOne(player)) continue;
        t.playerCount = static_cast<int>(t.joined.size());
        impl_->accounts.add(player, true, t.entryFee);
        return true;
    }
    if (message) *message = QStringLiteral("Not registered");
    return false;
}

}  // namespace standin::game
