#include "link/lobby_connection.h"

#include <gtest/gtest.h>

#include "link/lobby_events.h"
#include "support/fake_network.h"
#include "wire_helpers.h"

namespace wire {
namespace {

using testing_support::FakeNetwork;

const QStringList kLinkEvents = {lobby::SOCKETCONNECTED, lobby::SOCKETDISCONNECTED, lobby::RECONNECTING,
                                 lobby::CHECKINTERNETCONNECTION};
const QStringList kCommandEvents = {lobby::LOGINOK,        lobby::INACTIVE,     lobby::SUSPEND,
                                    lobby::INVALID,        lobby::LOGOUTIP,     lobby::ADDCREDIT,
                                    lobby::LOGOUT,         lobby::SAVEGAMEINFO, lobby::IPBANNED,
                                    lobby::NICKNAMEBANNED, lobby::ADMINCHAT,    lobby::MTOURNAMENTSTARTED,
                                    lobby::ADMINMESSAGE,   lobby::COOK,         lobby::COINSUFFICIENT,
                                    lobby::COINGAME,       lobby::COINVALID,    lobby::COCONNECTERROR};

struct LobbyFixture : ::testing::Test {
    platform::Clock clock{platform::Clock::Mode::Manual};
    FakeNetwork net{clock};
    DBSocketConnection conn{clock, net, CipherKeys::fromSettings(platform::Settings{}), "lobby.test"};
    std::vector<SocketEvent> heard;
    platform::Subscriptions subs;

    LobbyFixture() {
        for (const QString& type : kLinkEvents + kCommandEvents)
            subs += conn.on(type, [this](const SocketEvent& e) { heard.push_back(e); });
    }
    QStringList types() const {
        QStringList out;
        for (const auto& e : heard)
            out << e.type;
        return out;
    }
    void connect() {
        conn.newSocketConnection();
        net.last().accept();
        heard.clear();
    }
    QStringList sent() const { return testing::plainTexts(net.last().written); }
};

TEST_F(LobbyFixture, AnUnreachableServerCostsSixAttemptsThenGivesUp) {
    net.unreachable = true;
    conn.newSocketConnection();
    clock.advance(200'000);
    EXPECT_EQ(net.attempts(), 6);
    EXPECT_EQ(types(),
              (QStringList{lobby::RECONNECTING, lobby::RECONNECTING, lobby::RECONNECTING, lobby::RECONNECTING,
                           lobby::RECONNECTING, lobby::RECONNECTING, lobby::CHECKINTERNETCONNECTION}));
    EXPECT_EQ(conn.state(), DBSocketConnection::State::Idle);
    EXPECT_FALSE(conn.hasSocket());
    EXPECT_EQ(clock.frameSubscribers(), 0);
    // Each retry starts 10 s after the failure before it, which came 10 s after its attempt began.
    heard.clear();
    clock.advance(100'000);
    EXPECT_TRUE(heard.empty());
}

TEST_F(LobbyFixture, ASuccessAfterFailuresStartsTheCountAfresh) {
    net.unreachable = true;
    conn.newSocketConnection();
    clock.advance(3 * 20'000);  // three attempts failed, the fourth in flight
    ASSERT_EQ(net.attempts(), 4);
    net.last().accept();
    EXPECT_EQ(conn.connCnt(), 0);
    EXPECT_FALSE(conn.retryTimerRunning());
    EXPECT_EQ(conn.state(), DBSocketConnection::State::Connected);
}

TEST_F(LobbyFixture, AServerCloseReconnectsAtOnceWithoutReconnecting) {
    connect();
    net.last().peerClose();
    ASSERT_EQ(net.attempts(), 2);
    net.last().accept();
    EXPECT_EQ(types(), (QStringList{lobby::SOCKETDISCONNECTED, lobby::SOCKETCONNECTED}));
}

TEST_F(LobbyFixture, CommandsAreDroppedWhileTheLinkIsDown) {
    conn.NickName = "asha";
    EXPECT_FALSE(conn.DBSendData("CREDITINFO\tasha\n"));
    conn.newSocketConnection();
    EXPECT_FALSE(conn.DBSendData("CREDITINFO\tasha\n"));
    net.last().accept();
    EXPECT_TRUE(net.last().written.isEmpty());
    conn.SocketClose();
    EXPECT_FALSE(conn.DBSendData("CREDITINFO\tasha\n"));
}

TEST_F(LobbyFixture, EveryLostFrameIsReportedButALostReportIsNot) {
    connect();
    conn.NickName = "asha";
    net.last().refusedWrites = 1;
    EXPECT_FALSE(conn.DBSendData("CREDITINFO\tasha\n"));
    net.last().refusedWrites = 1;
    EXPECT_FALSE(conn.DBSendData("CREDITINFO\tasha\n"));
    const QString report = "APPSERRORLOG\tasha\t1\tDBSend Data error\n";
    EXPECT_EQ(sent(), (QStringList{report, report}));
    net.last().refusedWrites = 2;  // the frame and its report are both lost: nothing more is tried
    EXPECT_FALSE(conn.DBSendData("CREDITINFO\tasha\n"));
    EXPECT_EQ(net.last().refusedWrites, 0);
    EXPECT_EQ(sent().size(), 2);
    EXPECT_TRUE(conn.DBSendData("CREDITINFO\tasha\n"));
}

TEST_F(LobbyFixture, SocketCloseWhileWaitingStopsEverything) {
    net.unreachable = true;
    conn.newSocketConnection();
    clock.advance(10'000);
    ASSERT_TRUE(conn.retryTimerRunning());
    conn.SocketClose();
    heard.clear();
    clock.advance(100'000);
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(net.attempts(), 1);
}

TEST_F(LobbyFixture, LoginCarriesNullUntilTheAddressIsKnown) {
    connect();
    conn.NickName = "asha";
    conn.Pswd = "p#ss|w!rd";
    EXPECT_TRUE(conn.SendJoinLobby());
    conn.playerIP = "203.0.113.7";
    EXPECT_TRUE(conn.ReloginAfterReconnect());
    EXPECT_EQ(sent(), (QStringList{"LOGIN\tasha\tp#ss|w!rd\t1\tnull\n",
                                   "RELOGIN2\tasha\tp#ss|w!rd\t1\t203.0.113.7\n"}));
}

TEST_F(LobbyFixture, ALoginThatCannotStandInACommandIsNotSent) {
    connect();
    conn.NickName = "asha\tLOGIN";
    EXPECT_FALSE(conn.SendJoinLobby());
    EXPECT_TRUE(net.last().written.isEmpty());
}

TEST_F(LobbyFixture, ReaderRaisesOneEventPerCommand) {
    connect();
    conn.NickName = "asha";
    struct Case {
        QString command;
        QStringList events;
    } cases[] = {
        {"USERINFO\tOK\t(x)\t\t\tasha(12)", {lobby::LOGINOK}},
        {"USERINFO\tOK\t\t\t\tasha", {lobby::LOGINOK, lobby::INVALID}},
        {"USERINFO\tFAILED\t", {lobby::INVALID}},
        {"USERINFO\tFAILED\t(@)", {lobby::SUSPEND}},
        {"USERINFO\tFAILED\t(#)", {lobby::INACTIVE}},
        {"USERINFO\tFAILED", {}},
        {"USERINFO\tOK\t(x)", {}},  // no name: a failure, reported
        {"CREDITINFO\tbob\t5\tasha\t1\t2\t3\t4\t9", {lobby::ADDCREDIT}},
        {"CREDITINFO\tbob\t5\t6", {}},
        {"CASHOUT\tbob\tOK", {}},
        {"CASHOUT\tasha\tOK", {lobby::COOK}},
        {"CASHOUT\tasha\tFAILED\tINGAME INVALIDPASSWORD", {lobby::COINVALID}},
        {"CASHOUT\tasha\tFAILED\tINGAME", {lobby::COINGAME}},
        {"CASHOUT\tasha\tFAILED\tINSUFFICIENTCREDIT", {lobby::COINSUFFICIENT}},
        {"CASHOUT\tasha\tFAILED\tDOWN", {lobby::COCONNECTERROR}},
        {"LOGOUT\tasha\tx\tIDLE", {lobby::LOGOUT}},
        {"LOGOUTIP", {lobby::LOGOUTIP}},
        {"GAMEINFO\ta\tb", {lobby::SAVEGAMEINFO}},
        {"IPBANNED", {lobby::IPBANNED}},
        {"BANNED", {lobby::NICKNAMEBANNED}},
        {"ADMINCHAT\tREG#x", {lobby::ADMINCHAT}},
        {"MTOURNAMENTSTARTED\t77\tx\ty\t1001", {lobby::MTOURNAMENTSTARTED}},
        {"MESSAGE\tServer restarts soon", {lobby::ADMINMESSAGE}},
        {" USERINFO\tOK\t(x)\t\t\tasha", {}},
        {"PING", {}},
        {"TABLECOUNT\t4", {}},
    };
    for (const Case& c : cases) {
        heard.clear();
        net.last().deliver(testing::serverFrame(c.command + "\n"));
        EXPECT_EQ(types(), c.events) << c.command.toStdString();
    }
    EXPECT_EQ(sent(), (QStringList{"APPSERRORLOG\tasha\t1\tCheck Main Lobby Error\n"}));
}

TEST_F(LobbyFixture, PayloadsHoldTheFieldsTheShellReads) {
    connect();
    conn.NickName = "asha";
    net.last().deliver(testing::serverFrame(
        "USERINFO\tOK\t(x)\t\t\tasha(12)\nCREDITINFO\tbob\t5\tasha\t1\t2\t3\t4\t9\nADMINCHAT\tREG#x\n"
        "MTOURNAMENTSTARTED\t77\tx\ty\t1001\nGAMEINFO\ta\tb\n"));
    ASSERT_EQ(heard.size(), 5u);
    EXPECT_EQ(std::get<Record>(heard[0].payload).text("PlayerName"), "asha");
    const Record& credit = std::get<Record>(heard[1].payload);
    EXPECT_EQ(credit.number("CRInfoCR"), 5);
    EXPECT_EQ(credit.text("CashCredit"), "asha");
    EXPECT_EQ(credit.text("TicketCredit"), "9");
    EXPECT_EQ(std::get<Record>(heard[2].payload).text("PlayerRegStatus"), "REG");
    EXPECT_EQ(std::get<Record>(heard[3].payload).number("tourneyID"), 77);
    EXPECT_EQ(std::get<Record>(heard[3].payload).text("tableID"), "1001");
    EXPECT_EQ(std::get<QStringList>(heard[4].payload), (QStringList{"a", "b"}));
}

TEST_F(LobbyFixture, AFrameThatDoesNotDecipherIsSkipped) {
    connect();
    net.last().deliver("bm90IGEgZnJhbWU=#" + testing::serverFrame("IPBANNED\n"));
    EXPECT_EQ(types(), QStringList{lobby::IPBANNED});
}

TEST_F(LobbyFixture, AFrameCutByAReconnectIsForgotten) {
    connect();
    const QByteArray frame = testing::serverFrame("IPBANNED\n");
    net.last().deliver(frame.left(10));
    net.last().peerClose();
    net.last().accept();
    heard.clear();
    net.last().deliver(frame);
    EXPECT_EQ(types(), QStringList{lobby::IPBANNED});
}

}  // namespace
}  // namespace wire
