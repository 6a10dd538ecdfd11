/*
 * Follows a table model from construction through connecting, reconnecting and server texts to its
 * disposal. Time moves only when a test advances the clock, and the fake network decides whether
 * an attempt succeeds, so each step can be checked on its own. A stay ends through the leave
 * button or through words from the server; both can raise DISPOSEALL and empty stores, but which
 * stores are emptied, and whether the server's words do it at all, depends on the variant.
 */
#include <gtest/gtest.h>

#include "table_fixture.h"

namespace table::testing {
namespace {

using wire::Variant;

class Lifecycle : public ::testing::TestWithParam<Variant> {};
INSTANTIATE_TEST_SUITE_P(Table, Lifecycle, kVariants, [](const auto& p) { return variantName(p.param); });

TEST_P(Lifecycle, StartsOneSecondAfterConstructionWithTheIdentityOfThatMoment) {
    TableFixture t(GetParam());
    // One tick short of the delay proves the boundary: no attempt yet, and exactly one after the
    // next tick.
    t.clock.advance(Rummy_Model::kStartDelay - 1);
    EXPECT_EQ(t.net.attempts(), 0);
    t.clock.advance(1);
    // An assertion rather than an expectation, because the lines below use net.last(), which needs
    // an attempt to exist.
    ASSERT_EQ(t.net.attempts(), 1);
    EXPECT_EQ(t.net.last().host, "game.test");
    EXPECT_EQ(t.net.last().port, t.model->variant().link.defaultPort);
    EXPECT_FALSE(t.model->startPending());
    // The join goes out once the connection is accepted, not when the attempt begins.
    t.net.last().accept();
    EXPECT_EQ(t.heard, QStringList{event::SOCKETCONNECTED});
    EXPECT_EQ(t.sent(), QStringList{t.join()});
}

TEST_P(Lifecycle, AReconnectJoinsWithTheStartIdentityAndTheStoresSurvive) {
    TableFixture t(GetParam());
    t.start();
    t.serverSays("TURN|3|30|15!");
    // The table id changes after the start, yet the second join must equal the first: the joining
    // identity is fixed at the start, while GetTABLEID() goes on returning 202.
    t.model->setTABLEID(202);  // as a tournament's table details do
    t.net.last().peerClose();
    EXPECT_EQ(t.sounds.stops, 1);
    // The clock is not advanced between the close and this accept, so the new attempt has to be
    // under way as soon as the peer closes.
    t.net.last().accept();
    EXPECT_EQ(t.heard, (QStringList{event::TURNNO, event::SOCKETDISCONNECTED, event::SOCKETCONNECTED}));
    EXPECT_EQ(t.sent(), QStringList{t.join()});
    EXPECT_EQ(t.model->GetTABLEID(), 202);
    EXPECT_EQ(t.model->getturnsINFOArray(), (QStringList{"TURN", "3", "30", "15"}));
}

TEST_P(Lifecycle, AFailedAttemptIsReportedAndRetried) {
    TableFixture t(GetParam());
    // Set before the clock moves, as the advance below covers both the start delay and the full
    // connect timeout of the first attempt.
    t.net.unreachable = true;
    t.clock.advance(Rummy_Model::kStartDelay + wire::Rummy_GMSocketConnection::kConnectTimeout);
    EXPECT_EQ(t.heard, QStringList{event::TRYINGCONNECTION});
}

TEST_P(Lifecycle, ATableLeftWithinItsFirstSecondNeverConnects) {
    TableFixture t(GetParam());
    t.clock.advance(500);
    t.model->setButton("leavetableYes");
    EXPECT_EQ(t.heard, QStringList{event::DISPOSEALL});
    // Far beyond the start delay: disposal has to cancel the pending start, or an attempt would
    // show up here.
    t.clock.advance(60'000);
    EXPECT_EQ(t.net.attempts(), 0);
}

// Every frame's plain text but a keep-alive is kept for the view, and none is written to any log.
TEST_P(Lifecycle, ServerTextsAreKeptWholeAndNeverWritten) {
    // Static because a Qt message handler is a plain function pointer, so the lambda cannot
    // capture a local. It is cleared since the test runs again for each variant in the same
    // process.
    static QStringList messages;
    messages.clear();
    const QtMessageHandler old =
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& m) { messages << m; });
    {
        // The inner scope destroys the fixture while the handler is still installed, so messages
        // from its teardown are collected too.
        TableFixture t(GetParam());
        int logs = 0;
        auto sub = t.model->on(event::SETLOGTABLE, [&] { ++logs; });
        EXPECT_EQ(t.model->getserverCommand_A(), std::nullopt);
        t.start();
        // Two commands in one delivery are kept as one text and announced once; the PING that
        // follows neither replaces that text nor raises the count.
        t.serverSays("TURN|3|30|15!TOSS|1:5@1!");
        t.serverSays("PING!");
        EXPECT_EQ(t.model->getserverCommand_A(), "TURN|3|30|15!TOSS|1:5@1!");
        EXPECT_EQ(logs, 1);
    }
    qInstallMessageHandler(old);
    for (const QString& m : messages)
        EXPECT_FALSE(m.contains("TOSS")) << m.toStdString();
}

// Leaving by the leave button; the server's words that end a stay close Deal, Pool and Tournament
// tables through the connection's cash-out, but only close a Point table's connection.
TEST_P(Lifecycle, CashOutWordsDisposeEveryTableButPoint) {
    const bool closesModel = GetParam() != Variant::Point;
    for (const QString word : {"LOGOUT", "ALREADY_LOGIN", "SUSPEND|asha", "GAMEDISABLE", "LOGGEDOUT"}) {
        TableFixture t(GetParam());
        t.start();
        // Fills a store, so that the check below can tell an emptied one from one left alone; the
        // notification this causes is then cleared from heard.
        t.serverSays("TURN|3|30|15!");
        t.heard.clear();
        t.serverSays(word + "!");
        // At a Point table only LOGGEDOUT is announced, as LOGGEDOUTPLAYER; the other words raise
        // nothing there.
        const QStringList expected = closesModel                    ? QStringList{event::DISPOSEALL}
                                     : word == QString("LOGGEDOUT") ? QStringList{event::LOGGEDOUTPLAYER}
                                                                    : QStringList{};
        EXPECT_EQ(t.heard, expected) << word.toStdString();
        const QStringList turn = closesModel ? QStringList() : QStringList{"TURN", "3", "30", "15"};
        EXPECT_EQ(t.model->getturnsINFOArray(), turn) << word.toStdString();
    }
}

struct Kept {
    QString command;
    Rummy_Model::Record (Rummy_Model::*getter)() const;
    unsigned keptBy;  // variants whose disposal leaves the store
};

TEST_P(Lifecycle, DisposalEmptiesTheStoresThatDoNotOutliveTheTable) {
    // A mask of 0 means every variant empties the store. SEATOUT, for example, survives at Point
    // alone, and AWAY at Tournament alone.
    const Kept cases[] = {
        {"TBLINFO|1:asha:500:1:1:true", &Rummy_Model::getplayerArray, 0},
        {"TURN|3|30|15", &Rummy_Model::getturnsINFOArray, 0},
        {"CARDS|1:2:3", &Rummy_Model::getcardsArray, 0},
        {"OPENDECK|4:9", &Rummy_Model::getopencardINFOArray, 0},
        {"DECLARE|3|30", &Rummy_Model::getdeclareINFOArray, 0},
        {"SEATOUT|2|bob|100", &Rummy_Model::seatOutNum, kPointBit},
        {"DISCONNECTPLAYER|3", &Rummy_Model::getDisconnectPlyrINFO, kDealBit | kPoolBit | kTournamentBit},
        {"CONNECTPLAYER|3", &Rummy_Model::getConnectPlyrINFO, kDealBit | kPoolBit | kTournamentBit},
        {"SCOREBOARD|1|1000|bob|50", &Rummy_Model::getScoreboardINFO, kDealBit | kTournamentBit},
        {"AWAY|2|4", &Rummy_Model::getplyrAwayINFO, kTournamentBit},
        {"IAMBACK|2", &Rummy_Model::getplyrBackINFO, kTournamentBit},
    };
    TableFixture t(GetParam());
    t.start();
    for (const Kept& c : cases)
        t.serverSays(c.command + "!");
    t.serverSays("JOKER|7|Round 1!THROWNCARD|2|41!");
    t.model->SetSendCMD("CREDITINFO!");
    // Taken before leaving, because a store that is kept must still equal what it held here.
    std::vector<Rummy_Model::Record> before;
    for (const Kept& c : cases)
        before.push_back((*t.model.*c.getter)());
    t.heard.clear();
    Rummy_Model::Record turnAtDisposal;
    // Reads a store during the notification: the stores must already be empty when listeners hear
    // of the disposal. If the handler never ran, the record would stay absent and fail the
    // comparison with an empty list.
    auto sub = t.model->on(event::DISPOSEALL, [&] { turnAtDisposal = t.model->getturnsINFOArray(); });

    t.model->setButton("leavetableYes");

    EXPECT_EQ(t.heard, QStringList{event::DISPOSEALL});
    EXPECT_EQ(turnAtDisposal, QStringList());
    EXPECT_EQ(t.sent().last(), "LOGGEDOUTPLAYER|asha!");
    EXPECT_EQ(t.sounds.stops, 1);
    const unsigned bit = t.model->variant().bit();
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Kept& c = cases[i];
        // Emptied means a present but empty list, which is not equal to an absent record.
        const auto expected = (c.keptBy & bit) ? before[i] : std::optional(QStringList());
        EXPECT_EQ((*t.model.*c.getter)(), expected) << c.command.toStdString();
    }
    // A store that never had a command is emptied too, not left absent.
    EXPECT_EQ(t.model->getrummyINFOArray(), QStringList());
    // The joker, the thrown cards, the last command and the nickname outlive disposal in every
    // variant. The last command is still CREDITINFO!, so the logout text sent on leaving is not
    // recorded as one.
    EXPECT_EQ(t.model->getjokerNo(), 7);
    EXPECT_EQ(t.model->getthrowncardINFOArray(2), QList<int>{41});
    EXPECT_EQ(t.model->getAllCommand(), "CREDITINFO!");
    EXPECT_EQ(t.model->getNickName(), "asha");
}

}  // namespace
}  // namespace table::testing
