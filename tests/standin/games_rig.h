#pragma once
// The stand-in's game servers on a manual clock, listening on free loopback ports, with ways to run
// the clock and to read what a scripted player heard.

#include <gtest/gtest.h>

#include <QHostAddress>

#include "game/games.h"
#include "standin/wire_player.h"

namespace standin::test {

using game::Accounts;
using game::Games;

// How far the clock moves between two looks at the sockets.
constexpr platform::Millis kStep = 250;

class GamesTest : public ::testing::Test {
  protected:
    GamesTest() : games(accounts, 7, clock) {
        EXPECT_TRUE(games.listen(QHostAddress::LocalHost, {0, 0, 0, 0}));
    }

    // Runs the clock until `done` holds or `limit` ms have gone, checking the cards at every step.
    bool runUntil(const std::function<bool()>& done, platform::Millis limit) {
        for (platform::Millis t = 0; t < limit; t += kStep) {
            settle();
            if (done()) return true;
            clock.advance(kStep);
            if (!games.cardsConserved()) {
                ADD_FAILURE() << "cards lost or doubled at " << clock.now();
                return false;
            }
        }
        settle();
        return done();
    }

    // Registers `nick` for the first tournament and runs the clock until it starts; its table, empty
    // when it did not start.
    QString startTournamentFor(const QString& nick) {
        if (!games.registerPlayer(games.tournaments().front().tournamentId, nick, nullptr)) return {};
        QString table;
        games.onTournamentStart = [&](const QString&, const QString& tableId, const QStringList&) {
            table = tableId;
        };
        runUntil([&] { return !table.isEmpty(); }, 2 * 60 * 1000);
        games.onTournamentStart = nullptr;
        return table;
    }

    void join(WirePlayer& p, wire::Variant v, const QString& table,
              const QString& last = QStringLiteral("null")) {
        ASSERT_TRUE(p.connectTo(games.port(v)));
        p.send(QStringLiteral("JOINTBL"),
               {p.nick(), table, QString::number(wire::linkOf(v).gameId), QStringLiteral("P"), last});
        settle();
    }

    platform::Clock clock{platform::Clock::Mode::Manual};
    Accounts accounts;
    Games games;
};

// Index of the first `word` at or after `from`; -1 when there is none.
inline int indexOf(const QStringList& words, const QString& word, int from = 0) {
    return static_cast<int>(words.indexOf(word, from));
}

// Whether `words` holds `wanted` in this order, each after the one before, from `from` on.
inline bool inOrder(const QStringList& words, const QStringList& wanted, int from = 0) {
    int at = from;
    for (const QString& w : wanted) {
        at = indexOf(words, w, at);
        if (at < 0) return false;
        ++at;
    }
    return true;
}

}  // namespace standin::test
