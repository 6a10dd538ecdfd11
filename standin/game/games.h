#pragma once
// The four game servers of the stand-in operator (Point, Deal, Pool, Tournament) with the bots that
// fill their seats, and the accounts they draw on. The lobby server asks them for the tables and
// tournaments to list, and for a free table like one the player asked for.

#include <QDateTime>
#include <QHostAddress>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "link/cipher.h"
#include "link/variant.h"

namespace platform {
class Clock;
}

namespace standin::game {

// One table as the lobby lists it.
struct TableRow {
    QString tableId;
    wire::Variant variant = wire::Variant::Point;
    int maxPlayers = 0;
    int playerCount = 0;
    QString players;  // the seated players' names, comma separated
    double pointValue = 0;
    double minLimit = 0;
    double maxLimit = 0;
    double prize = 0;
    int poolType = 0;  // 101 or 201 at Pool, else 0
    bool realMoney = false;
};

// One tournament as the lobby lists it, with the values its detail tabs show.
struct TourneyRow {
    QString tournamentId;
    QString tableId;
    QString name;
    double entryFee = 0;
    int playerCount = 0;
    int maxPlayer = 0;
    double prizeValue = 0;
    QDateTime start;
    QString status;
    QStringList joined;
    int rounds = 0;
    int playersPerTable = 0;
};

// Balances in play money and real money, per player; nothing is stored between runs.
class Accounts {
  public:
    static constexpr double kPlayMoneyStart = 10000;
    static constexpr double kRealMoneyStart = 5000;
    double balance(const QString& player, bool realMoney) const;
    void add(const QString& player, bool realMoney, double amount);
    void refillPlayMoney(const QString& player);

  private:
    struct Balance {
        double play = kPlayMoneyStart;
        double real = kRealMoneyStart;
    };
    std::map<QString, Balance> balances_;
};

class Server;

class Games {
  public:
    // Real time on Qt's event loop.
    Games(Accounts& accounts, quint64 seed);
    // Time on the given clock (a manual one in tests), which must outlive the games.
    Games(Accounts& accounts, quint64 seed, platform::Clock& clock);
    ~Games();
    Games(const Games&) = delete;
    Games& operator=(const Games&) = delete;

    // Listens on the four ports, Point, Deal, Pool, Tournament in that order; 0 picks a free port.
    bool listen(const QHostAddress& address, std::array<quint16, 4> ports);
    // The port a variant's server listens on (after listen).
    quint16 port(wire::Variant variant) const;

    std::vector<TableRow> tables() const;
    std::vector<TourneyRow> tournaments() const;
    // A table of the same kind and stakes as `likeTableId` with a seat free (itself if it has one).
    QString freeTable(const QString& likeTableId) const;
    bool registerPlayer(const QString& tournamentId, const QString& player, QString* message);
    bool unregisterPlayer(const QString& tournamentId, const QString& player, QString* message);

    // The operator takes its games down: everyone at a table is told the game is disabled and sent away.
    void disableAll();

    // True when every table holds each card of its shoe exactly once: a check for tests.
    bool cardsConserved() const;
    // The cards `player` holds at table `tableId` as the server records them: a check for tests. None
    // when there is no such table or the player has no seat there.
    std::optional<std::vector<int>> handOf(const QString& tableId, const QString& player) const;
    // The cards `player` holds in the hand being played at `tableId`, as a returning player would be
    // sent them: none between hands, after the player's drop, or without a seat. A check for tests.
    std::optional<std::vector<int>> runningHandOf(const QString& tableId, const QString& player) const;
    // What table `tableId` is doing, in one line (empty when there is no such table): for reports.
    QString describe(const QString& tableId) const;

    // Every command in and out of the game servers, one line each: the clock's time, the game id, the
    // player's name as it joined, "<" for what the server sent or ">" for what it heard, the command.
    std::function<void(const QString& line)> onTraffic;

    // A tournament starts: the lobby server tells each registered player where to sit.
    std::function<void(const QString& tournamentId, const QString& tableId, const QStringList& players)>
        onTournamentStart;

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace standin::game
