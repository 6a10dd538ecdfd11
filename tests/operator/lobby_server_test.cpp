// The lobby server against the client's own lobby connection over loopback.
#include <gtest/gtest.h>

#include "link/command.h"
#include "lobby_player.h"
#include "lobby_server.h"
#include "platform/json.h"

namespace standin {
namespace {

using testing::LobbyPlayer;
using testing::waitFor;
namespace l = wire::lobby;

// Members are built top to bottom and destroyed in reverse, so the accounts and games that the
// server is handed must stay declared above it. The keys come from default Settings, as in
// LobbyPlayer, so both ends encrypt alike.
struct LobbyServerTest : ::testing::Test {
    game::Accounts accounts;
    game::Games games{accounts, 7};
    LobbyServer server{games, accounts, wire::CipherKeys::fromSettings(platform::Settings{})};
    quint16 port = 0;

    void SetUp() override {
        // Asking for port 0 lets the system pick a free one, and the server returns the port it
        // got. A returned 0 means it is not listening, and the fatal assertion then keeps the test
        // body from running.
        port = server.start(QHostAddress(QHostAddress::LocalHost), 0);
        ASSERT_NE(port, 0);
    }
    // logIn() is true for LOGINOK and INVALID alike, so this passes for a refused name too; a test
    // that cares which answer came must count the events itself.
    std::unique_ptr<LobbyPlayer> player(const QString& name) {
        auto p = std::make_unique<LobbyPlayer>(QStringLiteral("127.0.0.1"), port, name);
        EXPECT_TRUE(p->logIn());
        return p;
    }
    // Empty when no tournament is open for registration, which the caller must check before using
    // the id.
    QString openTournament() const {
        for (const game::TourneyRow& t : games.tournaments())
            if (t.status == QLatin1String("RegStart")) return t.tournamentId;
        return {};
    }
};

TEST_F(LobbyServerTest, AnyNameLogsInAndHearsItsBalances) {
    auto asha = player("asha");
    EXPECT_EQ(asha->last(l::LOGINOK).text("PlayerName"), "asha");
    EXPECT_EQ(asha->count(l::INVALID), 0);
    // logIn() returns as soon as LOGINOK is in, and the balances are an event of their own, so
    // they are waited for.
    ASSERT_TRUE(waitFor([&] { return asha->count(l::ADDCREDIT) == 1; }));
    const wire::Record credit = asha->last(l::ADDCREDIT);
    EXPECT_EQ(credit.number("CRInfoCR"), accounts.balance("asha", true));
    // CashCredit carries the play-money balance, the one kept under false, and it travels as
    // printed text, while CRInfoCR is compared as a number.
    EXPECT_EQ(credit.text("CashCredit"), platform::printNumber(accounts.balance("asha", false)));
    EXPECT_EQ(platform::readNumber(credit.text("TicketCredit").value_or("")), 0.0);
}

TEST_F(LobbyServerTest, ABlankNameIsRefused) {
    // The name is a single space, not an empty string.
    auto blank = player(" ");
    EXPECT_EQ(blank->count(l::INVALID), 1);
    EXPECT_EQ(blank->count(l::LOGINOK), 0);
}

TEST_F(LobbyServerTest, TheRefillAndTheCreditRequestAnswerWithTheBalances) {
    auto asha = player("asha");
    // The balances sent at login must be in before anything is asked for. Counts add up over the
    // connection, so CREDITINFO is then known by the second event and the refill by the third.
    ASSERT_TRUE(waitFor([&] { return asha->count(l::ADDCREDIT) == 1; }));
    // Taken straight from the accounts, so the next answer must differ from the one at login and
    // the refill has something to restore.
    accounts.add("asha", false, -4000);
    asha->conn.DBSendData(*wire::buildCommand(wire::Form::Lobby, "CREDITINFO", {"asha"}));
    ASSERT_TRUE(waitFor([&] { return asha->count(l::ADDCREDIT) == 2; }));
    EXPECT_EQ(asha->last(l::ADDCREDIT).text("CashCredit"),
              platform::printNumber(accounts.balance("asha", false)));
    asha->conn.DBSendData(*wire::buildCommand(wire::Form::Lobby, "REFILLPLAYMONEY", {"asha", "1"}));
    ASSERT_TRUE(waitFor([&] { return asha->count(l::ADDCREDIT) == 3; }));
    // A refill sets the balance back to the starting amount rather than adding to what is left.
    EXPECT_EQ(asha->last(l::ADDCREDIT).text("CashCredit"),
              platform::printNumber(game::Accounts::kPlayMoneyStart));
}

TEST_F(LobbyServerTest, RegistrationAndWithdrawalAreAnsweredAsTheShellExpects) {
    const QString id = openTournament();
    ASSERT_FALSE(id.isEmpty());
    auto asha = player("asha");
    const auto send = [&](const char* word, const QString& tournament, const char* type) {
        asha->conn.DBSendData(*wire::buildCommand(
            wire::Form::Lobby, word, {tournament, "1", "asha", "", "Cash", "0", "null", "502718364", type}));
    };
    send("REGISTERPLAYER", id, "Join");
    ASSERT_TRUE(waitFor([&] { return asha->count(l::ADMINCHAT) == 1; }));
    EXPECT_EQ(asha->last(l::ADMINCHAT).text("PlayerRegStatus"), "Registered Succesfully.. ");
    // Looks at the operator's own list afresh on each call, so it shows the state after the latest
    // command and not what the client was told.
    const auto joined = [&] {
        for (const game::TourneyRow& t : games.tournaments())
            if (t.tournamentId == id) return t.joined.contains("asha");
        return false;
    };
    EXPECT_TRUE(joined());
    send("UNREGISTERPLAYER", id, "Withdraw");
    ASSERT_TRUE(waitFor([&] { return asha->count(l::ADMINCHAT) == 2; }));
    EXPECT_EQ(asha->last(l::ADMINCHAT).text("PlayerRegStatus"), "Unregister Succesfully. ");
    EXPECT_FALSE(joined());
    // A refusal is told in words the player sees.
    send("REGISTERPLAYER", "999999", "Join");
    // A refusal comes as ADMINMESSAGE, not ADMINCHAT. Field 0 is the command word, so the text is
    // field 1, and value(1) gives an empty string if the list is too short, which fails as well.
    ASSERT_TRUE(waitFor([&] { return asha->count(l::ADMINMESSAGE) == 1; }));
    EXPECT_FALSE(asha->lastFields(l::ADMINMESSAGE).value(1).isEmpty());
}

TEST_F(LobbyServerTest, ATournamentStartReachesOnlyItsPlayers) {
    auto asha = player("asha");
    // Both are logged in before the start is announced, so ravi hears nothing because he is not in
    // the list, not because he is absent.
    auto ravi = player("ravi");
    // As the game servers announce it.
    games.onTournamentStart("730", "55", {"asha"});
    ASSERT_TRUE(waitFor([&] { return asha->count(l::MTOURNAMENTSTARTED) == 1; }));
    EXPECT_EQ(asha->last(l::MTOURNAMENTSTARTED).number("tourneyID"), 730);
    EXPECT_EQ(asha->last(l::MTOURNAMENTSTARTED).text("tableID"), "55");
    EXPECT_EQ(ravi->count(l::MTOURNAMENTSTARTED), 0);
}

TEST_F(LobbyServerTest, LoggingInAgainElsewhereLogsTheFirstPlaceOut) {
    auto first = player("asha");
    auto second = player("asha");
    // The first connection hears of this on its own socket, so the second one's login answer does
    // not mean the LOGOUT has arrived.
    ASSERT_TRUE(waitFor([&] { return first->count(l::LOGOUT) == 1; }));
    // Word and two fields: the shell's "logged in from another device".
    EXPECT_EQ(first->lastFields(l::LOGOUT).size(), 3);
    EXPECT_EQ(second->count(l::LOGOUT), 0);
}

}  // namespace
}  // namespace standin
