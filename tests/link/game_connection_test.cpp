#include "link/game_connection.h"

#include <gtest/gtest.h>

#include "link/game_events.h"
#include "support/fake_network.h"
#include "wire_helpers.h"

namespace wire {
namespace {

using testing_support::FakeNetwork;

const QStringList kAllEvents = {game::CREDITINFO,
                                game::TABLEINFO,
                                game::TOSSINFO,
                                game::TANGOINFO,
                                game::DEALERINFO,
                                game::HANDIDINFO,
                                game::RESHUFFLEDINFO,
                                game::ROUNDINFO,
                                game::GROUPINFO,
                                game::JOKERINFO,
                                game::CARDSINFO,
                                game::TURNSINFO,
                                game::EXTRATIMEINFO,
                                game::TIMEOUTCARDINFO,
                                game::LOGGEDOUTINFO,
                                game::OPENCARDINFO,
                                game::RESPCARDINFO,
                                game::THROWNCARDINFO,
                                game::DECLAREINFO,
                                game::ARRANGEINFO,
                                game::DROPINFO,
                                game::WAITRANKINFO,
                                game::TIMEOUTINFO,
                                game::ARRANGETIMEOUTINFO,
                                game::RUMMYINFO,
                                game::WINNERPOINTINFO,
                                game::BANKINFO,
                                game::TABLETYPE,
                                game::SEATRESERVEDINFO,
                                game::SEATRESERVEDRESINFO,
                                game::SEATUNRESERVEDINFO,
                                game::CHATMESSAGEINFO,
                                game::FORCEDECLAREINFO,
                                game::ERRORINFO,
                                game::SOCKETCONNECTED,
                                game::SOCKETDISCONNECTED,
                                game::TRYINGCONNECTION,
                                game::CASHOUT,
                                game::LOG,
                                game::CHATSETTINGS,
                                game::RELOADWITH_M,
                                game::RELOADFORNEWROUND,
                                game::SEATOUTID,
                                game::DISCONNECTPLAYERINFO,
                                game::CONNECTPLAYERINFO,
                                game::SHOWWINNERINFO,
                                game::REJOININFO,
                                game::SETWATCHERSEATINFO,
                                game::ASKFORDEALRECEIVED,
                                game::DEALINGRECEIVED,
                                game::SCOREBOARDINFO,
                                game::PLAYERBACKINFO,
                                game::PLAYERAWAYINFO};

struct Table {
    platform::Clock clock{platform::Clock::Mode::Manual};
    FakeNetwork net{clock};
    Rummy_GMSocketConnection conn;
    std::vector<SocketEvent> heard;
    platform::Subscriptions subs;

    explicit Table(Variant v) : conn(linkOf(v), clock, net, CipherKeys::fromSettings(platform::Settings{})) {
        conn.UName = "asha";
        conn.TableID = 101;
        conn.MType = "R";
        conn.GM_IP_ADDRESS = "game.test";
        conn.isAllowedLog = true;
        for (const QString& type : kAllEvents)
            subs += conn.on(type, [this](const SocketEvent& e) { heard.push_back(e); });
    }
    QStringList types(bool withLog = false) const {
        QStringList out;
        for (const auto& e : heard)
            if (withLog || e.type != game::LOG) out << e.type;
        return out;
    }
    void join() {
        conn.newGameSocketConnection();
        net.last().accept();
        heard.clear();
    }
    QStringList sent() const { return testing::plainTexts(net.last().written); }
    void serverSays(const QString& plain) { net.last().deliver(testing::serverFrame(plain)); }
};

class EveryVariant : public ::testing::TestWithParam<Variant> {};
INSTANTIATE_TEST_SUITE_P(Game, EveryVariant,
                         ::testing::Values(Variant::Point, Variant::Deal, Variant::Pool, Variant::Tournament),
                         [](const auto& p) { return std::string(linkOf(p.param).name); });

TEST_P(EveryVariant, EveryConnectJoinsOnceAfterTheConnectedEvent) {
    Table t(GetParam());
    t.conn.TrmntID = 55;
    QByteArray writtenAtConnect = "unset";
    t.subs += t.conn.on(game::SOCKETCONNECTED,
                        [&](const SocketEvent&) { writtenAtConnect = t.net.last().written; });
    t.join();
    EXPECT_TRUE(writtenAtConnect.isEmpty());
    const QString last = GetParam() == Variant::Tournament ? "55" : "null";
    const QString join = QString("JOINTBL|asha|101|%1|R|%2!").arg(linkOf(GetParam()).gameId).arg(last);
    EXPECT_EQ(t.sent(), QStringList{join});
    t.net.last().peerClose();
    t.net.last().accept();
    EXPECT_EQ(t.types(), (QStringList{game::SOCKETDISCONNECTED, game::SOCKETCONNECTED}));
    EXPECT_EQ(t.sent(), QStringList{join});
}

// An open line that fails has lost the table as a close would, and the table hears so at once; the
// retry then waits its period. An attempt that never connected is only retried.
TEST_P(EveryVariant, AnOpenLineThatFailsIsLostAndRetriedAfterItsPeriod) {
    Table t(GetParam());
    t.join();
    t.net.last().fail();
    EXPECT_EQ(t.types(), (QStringList{game::SOCKETDISCONNECTED, game::TRYINGCONNECTION}));
    EXPECT_EQ(t.net.attempts(), 1);
    t.clock.advance(Rummy_GMSocketConnection::kRetryPeriod);
    EXPECT_EQ(t.net.attempts(), 2);
    t.heard.clear();
    t.net.last().fail();
    EXPECT_EQ(t.types(), QStringList{game::TRYINGCONNECTION});
    t.net.last().accept();
    t.net.last().peerClose();
    EXPECT_EQ(t.types(),
              (QStringList{game::TRYINGCONNECTION, game::SOCKETCONNECTED, game::SOCKETDISCONNECTED}));
}

TEST_P(EveryVariant, ADownServerIsRetriedWithoutEndUntilTheTableIsLeft) {
    Table t(GetParam());
    t.net.unreachable = true;
    t.conn.newGameSocketConnection();
    t.clock.advance(600'000);
    EXPECT_GE(t.net.attempts(), 30);
    EXPECT_EQ(t.types().count(game::TRYINGCONNECTION), t.types().size());
    t.conn.CashoutURL();
    const int attempts = t.net.attempts();
    t.heard.clear();
    t.clock.advance(600'000);
    EXPECT_EQ(t.net.attempts(), attempts);
    EXPECT_EQ(t.types(), QStringList{});
}

TEST_P(EveryVariant, LeavingWhileDownSendsNothingAndRaisesCashoutWhereTheVariantDoes) {
    Table t(GetParam());
    t.conn.newGameSocketConnection();
    t.conn.CashoutURL();
    const QStringList expected =
        linkOf(GetParam()).cashoutRaisesEvent ? QStringList{game::CASHOUT} : QStringList{};
    EXPECT_EQ(t.types(), expected);
    EXPECT_TRUE(t.net.last().written.isEmpty());
    EXPECT_EQ(t.conn.state(), Rummy_GMSocketConnection::State::Idle);
}

TEST_P(EveryVariant, LeavingSendsTheLogoutBeforeTheClose) {
    Table t(GetParam());
    t.join();
    t.conn.CashoutURL();
    EXPECT_EQ(t.sent().last(), "LOGGEDOUTPLAYER|asha!");
    EXPECT_TRUE(t.net.last().closedByClient);
}

// Point retries every 10 s on a timer that keeps running; Deal waits for each attempt to fail.
TEST(GameRetry, PointKeepsItsTimerAndDealWaitsForTheFailure) {
    Table point(Variant::Point);
    Table deal(Variant::Deal);
    for (Table* t : {&point, &deal}) {
        t->net.unreachable = true;
        t->conn.newGameSocketConnection();
        t->clock.advance(59'000);
    }
    // The first attempt times out after 10 s; the retry timer starts then.
    EXPECT_EQ(point.net.attempts(), 5);  // at 0, 20, 30, 40, 50 s
    EXPECT_EQ(deal.net.attempts(), 3);   // at 0, 20, 40 s
}

TEST(GameReader, EachVariantKnowsItsOwnWords) {
    struct Case {
        QString command;
        QString event;
        unsigned variants;  // P=1 D=2 L=4 T=8
    } cases[] = {
        {"TURN|3|30|15", game::TURNSINFO, 15},
        {"TBLINFO", game::TABLEINFO, 15},
        {"WAITRANK|2", game::WAITRANKINFO, 1},
        {"SEATRESERVED|2", game::SEATRESERVEDINFO, 1},
        {"SEATOUT|2|bob|100", game::SEATOUTID, 1},
        {"MSG|bob|hi", game::CHATMESSAGEINFO, 7},
        {"CHATSETTINGS|1", game::CHATSETTINGS, 7},
        {"DISCONNECTPLAYER|2", game::DISCONNECTPLAYERINFO, 14},
        {"SHOWWINNER|2", game::SHOWWINNERINFO, 14},
        {"SCOREBOARD|1", game::SCOREBOARDINFO, 10},  // Deal keeps a score board too
        {"AWAY|2", game::PLAYERAWAYINFO, 8},
        {"REJOIN|2", game::REJOININFO, 4},
        {"WATCHERSEAT|x", game::SETWATCHERSEATINFO, 4},
        {"ASKFORDEAL|1|2", game::ASKFORDEALRECEIVED, 4},
        {"TANGO|1", game::TANGOINFO, 15},
        {"PING", "", 0},
        {"turn|3", "", 0},
        {"", "", 0},
        {"\n TURN|3", game::TURNSINFO, 1},
    };
    for (Variant v : {Variant::Point, Variant::Deal, Variant::Pool, Variant::Tournament}) {
        for (const Case& c : cases) {
            Table t(v);
            t.join();
            t.serverSays(c.command + "!");
            const QStringList expected = (c.variants & linkOf(v).bit) ? QStringList{c.event} : QStringList{};
            EXPECT_EQ(t.types(), expected) << linkOf(v).name << " " << c.command.toStdString();
        }
    }
}

TEST(GameReader, PayloadsCarryTheCommandOrItsConvertedFields) {
    Table pool(Variant::Pool);
    pool.join();
    pool.serverSays("TURN|3|30|15!JOKER|!JOKER!WATCHERSEAT|x!TANGO|9!REJOIN|1!");
    ASSERT_EQ(pool.heard.size(), 7u);  // LOG first
    EXPECT_EQ(pool.heard[0].type, game::LOG);
    EXPECT_EQ(std::get<QString>(pool.heard[0].payload),
              "TURN|3|30|15!JOKER|!JOKER!WATCHERSEAT|x!TANGO|9!REJOIN|1!");
    EXPECT_EQ(std::get<Record>(pool.heard[1].payload).list("urturn"), (QStringList{"TURN", "3", "30", "15"}));
    EXPECT_TRUE(
        std::isnan(std::get<Record>(pool.heard[2].payload).number("jkCard")));  // no card, not the 2 of clubs
    EXPECT_TRUE(std::isnan(std::get<Record>(pool.heard[3].payload).number("jkCard")));
    EXPECT_FALSE(std::get<Record>(pool.heard[3].payload).text("StrRound").has_value());
    EXPECT_TRUE(std::isnan(std::get<Record>(pool.heard[4].payload).number("WtchrSeat")));
    EXPECT_FALSE(pool.heard[5].hasPayload());
    EXPECT_EQ(std::get<Record>(pool.heard[6].payload).list("rummy"), (QStringList{"REJOIN", "1"}));

    Table point(Variant::Point);
    point.join();
    point.serverSays(" TURN|3!SEATOUT|2|bob!");
    ASSERT_EQ(point.heard.size(), 3u);
    EXPECT_EQ(std::get<Record>(point.heard[1].payload).list("urturn").first(), " TURN");
    EXPECT_EQ(std::get<Record>(point.heard[2].payload).text("SeatOutName"), "bob");
    EXPECT_FALSE(std::get<Record>(point.heard[2].payload).text("SeatOutAmt").has_value());
}

TEST(GameReader, PingFramesRaiseNoLogButTheirCommandsAreRead) {
    Table t(Variant::Deal);
    t.join();
    t.serverSays("PING!TURN|2!");
    EXPECT_EQ(t.types(true), QStringList{game::TURNSINFO});
}

TEST(GameReader, LogWaitsForPermissionExceptAtPoint) {
    for (Variant v : {Variant::Point, Variant::Deal}) {
        Table t(v);
        t.conn.isAllowedLog = false;
        t.join();
        t.serverSays("TURN|2!");
        EXPECT_EQ(t.types(true).count(game::LOG), v == Variant::Point ? 1 : 0);
    }
}

TEST(GameReader, ServerEndsTheStay) {
    struct Case {
        Variant variant;
        QString command;
        bool sendsLogout;
        QStringList events;
        int status;
    } cases[] = {
        {Variant::Point, "LOGOUT", true, {}, 0},
        {Variant::Deal, "LOGOUT", true, {game::CASHOUT}, 0},
        {Variant::Pool, "ALREADY_LOGIN", true, {game::CASHOUT}, 0},
        {Variant::Tournament, "GAMEDISABLE", true, {game::CASHOUT}, 2},
        {Variant::Deal, "SUSPEND|asha", true, {game::CASHOUT}, 1},
        {Variant::Deal, "SUSPEND|Asha", false, {}, -1},
        {Variant::Deal, "SUSPEND", false, {}, -1},
        {Variant::Point, "LOGGEDOUT", false, {game::LOGGEDOUTINFO}, -1},
        {Variant::Pool, "LOGGEDOUT", false, {game::CASHOUT}, 0},
    };
    for (const Case& c : cases) {
        Table t(c.variant);
        t.join();
        t.serverSays(c.command + "!");
        EXPECT_EQ(t.sent().contains("LOGGEDOUTPLAYER|asha!"), c.sendsLogout) << c.command.toStdString();
        EXPECT_EQ(t.types(), c.events) << c.command.toStdString();
        if (c.events == QStringList{game::CASHOUT}) {
            EXPECT_EQ(std::get<int>(t.heard.back().payload), c.status);
        }
        const bool closes = c.status >= 0;
        EXPECT_EQ(t.conn.state() == Rummy_GMSocketConnection::State::Idle, closes) << c.command.toStdString();
    }
}

TEST(GameReader, AFailingListenerEndsOnlyItsOwnCommand) {
    Table t(Variant::Tournament);
    t.join();
    auto sub =
        t.conn.on(game::TURNSINFO, [](const SocketEvent&) { throw std::runtime_error("listener broke"); });
    t.serverSays("TURN|2!DROP|3!");
    EXPECT_EQ(t.types(), (QStringList{game::TURNSINFO, game::DROPINFO}));
}

}  // namespace
}  // namespace wire
