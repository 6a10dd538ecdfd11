// Who is present: the disconnected mark, the seat a Pool watcher asks for again, and the players away
// at a tournament table with the prompt that brings the player back.
#include <gtest/gtest.h>

#include <QImage>

#include "view_fixture.h"

namespace table::view {
namespace {

using testing::TableFixture;

const QString kThree = QStringLiteral("TBLINFO|1:bob:500:1:1:true|2:asha:500:1:1:true|4:cy:500:1:1:true!");

class Marks : public ::testing::TestWithParam<wire::Variant> {};
INSTANTIATE_TEST_SUITE_P(View, Marks,
                         ::testing::Values(wire::Variant::Deal, wire::Variant::Pool,
                                           wire::Variant::Tournament),
                         [](const auto& p) { return std::string(wire::linkOf(p.param).name); });

TEST_P(Marks, ADroppedConnectionMarksTheSeatOnly) {
    TableFixture t(GetParam());
    t.server(testing::details(GetParam(), 6) + kThree);
    const SeatState was = t.view->seats().stateOf(4);
    const auto before = t.sentSinceJoin();
    t.server("DISCONNECTPLAYER|4!");
    EXPECT_EQ(t.seat(4).child("Disconnected_mc").state(), 2);
    EXPECT_EQ(t.seat(1).child("Disconnected_mc").state(), 1);
    EXPECT_EQ(t.view->seats().stateOf(4), was);
    EXPECT_EQ(t.seat(4).child("pl4_txt").text(), "cy");
    t.server("CONNECTPLAYER|4!");
    EXPECT_EQ(t.seat(4).child("Disconnected_mc").state(), 1);
    EXPECT_EQ(t.sentSinceJoin(), before);
}

TEST_P(Marks, ASeatOffTheTableIsReportedUnderTheCasesWord) {
    TableFixture t(GetParam());
    t.server(testing::details(GetParam(), 6) + kThree + "DISCONNECTPLAYER|7!CONNECTPLAYER|!");
    EXPECT_EQ(t.sentSinceJoin().filter("ERRORLOG :disconnecttimeno|").size(), 1);
    EXPECT_EQ(t.sentSinceJoin().filter("ERRORLOG :connecttimeno|").size(), 1);
}

TEST(PoolPresence, AWatcherSeatIsKeptForTheNextRequest) {
    TableFixture t(wire::Variant::Pool);
    t.server(testing::details(wire::Variant::Pool, 6) + "TBLINFO|1:bob:500:1:1:true|4:cy:500:1:1:true!");
    for (const char* ignored : {"WATCHERSEAT|0!", "WATCHERSEAT!"}) {
        t.server(ignored);
        EXPECT_EQ(t.view->state().seating.MyNewSeatId, 0) << ignored;
    }
    t.server("WATCHERSEAT|5!REJOIN|78|250|1000!");
    t.tap("RejoinMC/Yes_btn");
    EXPECT_EQ(t.sentSinceJoin().filter("SEATREJOINREQ"), QStringList{"SEATREJOINREQ|asha|5|101!"});
}

struct AwayTable : TableFixture {
    AwayTable() : TableFixture(wire::Variant::Tournament) {
        server(testing::details(wire::Variant::Tournament, 6) + kThree);
    }
    QString away(int n) { return seat(n).child("away_txt").text(); }
};

TEST(TournamentPresence, EachAwayReportReplacesTheLast) {
    AwayTable t;
    t.server("AWAY|4!");
    EXPECT_EQ(t.away(4), "AWAY");
    t.server("AWAY|1|4!");
    EXPECT_EQ(t.away(1), "AWAY");
    EXPECT_EQ(t.away(4), "AWAY");
    EXPECT_EQ(t.find("iamback_mc").state(), 1);  // not the player's own seat
    t.server("IAMBACK|4!");
    EXPECT_EQ(t.away(4), "");
    EXPECT_EQ(t.away(1), "AWAY");
    t.server("AWAY!");
    EXPECT_EQ(t.away(1), "");
    t.server("AWAY|1|9|4!");  // marks up to the seat that names none
    EXPECT_EQ(t.away(1), "AWAY");
    EXPECT_EQ(t.away(4), "");
    EXPECT_EQ(t.sentSinceJoin().filter("ERRORLOG :playerawayfromgame|").size(), 1);
}

TEST(TournamentPresence, ThePlayerAwayComesBackWithOneTap) {
    AwayTable t;
    t.server("AWAY|2|4!");
    EXPECT_EQ(t.find("iamback_mc").state(), 2);
    EXPECT_FALSE(t.find("btnDropGame").visible());
    testing_support::shoot(t.display, "away-Tournament");
    t.server("AWAY|2!");  // the prompt already shows: it stays, and still one tap sends one word
    t.server("IAMBACK|2!");
    EXPECT_EQ(t.away(2), "");
    EXPECT_EQ(t.find("iamback_mc").state(), 2);  // the server's word leaves the prompt to the player
    t.tap("iamback_btn");
    t.tap("iamback_btn");
    EXPECT_EQ(t.sentSinceJoin().filter("IAMBACK"), QStringList{"IAMBACK|asha!"});
    EXPECT_EQ(t.find("iamback_mc").state(), 1);
}

// The player comes back to a hand that has not changed: the drop button returns and the server hears
// only that the player is back, not the grouping it already has.
TEST(TournamentPresence, BackInADealtHandTheDropReturnsAndOnlyIAmBackIsSent) {
    AwayTable t;
    t.server("TOSS|1:40|2:7@1!JOKER|31!CARDS|0:13:26:39:52:1:2:3:4:5:6:7:8!");
    t.settle(t.variant.deal.startDelay + 3000);
    ASSERT_TRUE(t.find("btnDropGame").visible());
    t.server("AWAY|2!");
    ASSERT_FALSE(t.find("btnDropGame").visible());
    t.settle(1000);
    const int before = t.sentSinceJoin().size();
    t.tap("iamback_btn");
    t.settle(1000);
    EXPECT_EQ(t.sentSinceJoin().mid(before), QStringList{"IAMBACK|asha!"});
    EXPECT_TRUE(t.find("btnDropGame").visible());
    testing_support::shoot(t.display, "back-Tournament");
}

TEST(TournamentPresence, TheServersErrorForTheOwnSeatOpensThePrompt) {
    AwayTable t;
    t.server("ERROR|3014||4!");
    EXPECT_EQ(t.away(4), "AWAY");
    EXPECT_EQ(t.find("iamback_mc").state(), 1);
    t.server("ERROR|3014||2!");
    EXPECT_EQ(t.find("iamback_mc").state(), 2);
    t.server("ERROR|3014||8!");
    EXPECT_EQ(t.sentSinceJoin().filter("ERRORLOG :errordetails|").size(), 1);
}

TEST(TournamentPresence, TheServersWordForAHiddenSeatChangesNothing) {
    AwayTable t;
    t.server("AWAY|4!");
    t.view->seats().setState(4, SeatState::Hidden);
    t.server("IAMBACK|4!");
    EXPECT_EQ(t.away(4), "AWAY");
}

}  // namespace
}  // namespace table::view
