// From the login screen to a joined table, by taps alone, with the real shell hosting the real lobby.
#include <gtest/gtest.h>

#include "support/shell_rig.h"

namespace {

using testing_support::ShellRig;

// The row's id, 301, is in none of the expected join messages; those carry the id from the
// free-table reply.
const QByteArray kRows =
    R"([{"Tableid":301,"PointValue":5,"MaxPlayers":6,"PlayerCount":1,"Players":"1/6","Minlimit":100,"Maxlimit":1000,"Prize":500,"ColorCode":""}])";

// Brings the shell past login with no tables to return to, so each test begins in the lobby. The
// helpers settle after they act, and a test can check the result at once.
struct LoggedIn {
    ShellRig rig{true};
    LoggedIn() {
        rig.logIn("asha");
        rig.web.answer(shell::kWebApiPath + "GetMyTable", 200, "[]");
        rig.settle();
    }
    bool answer(const QString& method, const QByteArray& body) {
        // The lobby's requests go by the lobby's own path, while the constructor answered one on
        // the shell's path.
        const bool ok = rig.web.answer(lobby::kWebApiPath + method, 200, body);
        rig.settle();
        return ok;
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i)
            rig.clock.advanceFrame();
        rig.settle();
    }
    // A finger held on the first row until it arms, then lifted.
    void tapFirstRow() {
        const QPointF at = rig.find("row0").stageBounds().center();
        // A short list's bar fades a tenth a tick and keeps rows from arming, so 12 frames outlast
        // its 10 ticks; the 3 frames after the press then cover the 2 a row needs to arm.
        frames(12);
        rig.display.press(at);
        frames(3);
        rig.display.release(at);
        rig.settle();
    }
    QStringList joined(int port) {
        rig.settle(1000);  // the table's model connects a second after its set-up
        // With no connection on that port the result is an empty list, so the comparison in the
        // test fails instead of a null pointer being used.
        if (!rig.gameLine(port)) return {};
        // The connection is accepted first and its output read after, so the join message sent on
        // connecting is included.
        rig.gameLine(port)->accept();
        return rig.plain(rig.gameLine(port)->written);
    }
};

TEST(LoginToTable, EachGameTabJoinsATableOfItsGame) {
    struct Case {
        const char* gameTab;
        const char* moneyTab;
        // The port follows the game: both pool tabs share 10063, and tournaments use 10064.
        int port;
        const char* freeTable;
        // After the name come the table id, the game id and the money type, and the last field is
        // null for a table outside a tournament.
        QString join;
    } cases[] = {
        {"PointRummy", "CashGames", 10061, R"([{"Tableid":401,"MoneyType":"R"}])",
         "JOINTBL|asha|401|12|R|null!"},
        {"DealRummy", "PracticeGames", 10062, R"([{"Tableid":402,"MoneyType":"P"}])",
         "JOINTBL|asha|402|15|P|null!"},
        {"PoolRummy101", "CashGames", 10063, R"([{"Tableid":403,"MoneyType":"R"}])",
         "JOINTBL|asha|403|16|R|null!"},
        {"PoolRummy201", "PracticeGames", 10063, R"([{"Tableid":404,"MoneyType":"P"}])",
         "JOINTBL|asha|404|16|P|null!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gameTab);
        LoggedIn in;
        ASSERT_TRUE(in.rig.tap(c.gameTab));
        ASSERT_TRUE(in.rig.tap(c.moneyTab));
        // Both tabs were tapped before this single reply, which goes to the request for the final
        // pair.
        ASSERT_TRUE(in.answer("GetRummyDataWithFilters", kRows));
        in.tapFirstRow();
        ASSERT_TRUE(in.answer("getfreetable", c.freeTable));
        EXPECT_EQ(in.joined(c.port), QStringList{c.join});
    }
}

// No free table is asked for here: the row itself names table 55, and the join message carries it.
// Its last field is the tournament id, 730, where the other games send null. The details request
// is left unanswered, so the label and the button must work from the row alone.
TEST(LoginToTable, TheTournamentTabTakesTheSeatOfARunningTournament) {
    LoggedIn in;
    ASSERT_TRUE(in.rig.tap("Tournaments"));
    ASSERT_TRUE(
        in.answer("GetTourneyLobbyData",
                  R"([{"TournamentId":730,"TableId":55,"TournamentName":"Sunday Cup","EntryFee":"0.00",
                               "PlayerCount":12,"MaxPlayer":50,"PrizeValue":5000,"StartDateTime":"2026-12-27T18:00:00",
                               "WithRealMoney":"N","WithTicket":"N","Status":"Run","Joined":1,"ColorCode":"#000000",
                               "Password":null}])"));
    in.tapFirstRow();
    EXPECT_EQ(in.rig.find("registerBtnName").text(), "Take Seat");
    ASSERT_TRUE(in.rig.tap("TourneyRegisterBtn"));
    EXPECT_EQ(in.joined(10064), QStringList{"JOINTBL|asha|55|17|R|730!"});
}

}  // namespace
