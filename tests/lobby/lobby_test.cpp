// The lobby from its start to an opened table, by taps, with the web service's replies scripted.
#include <gtest/gtest.h>

#include "lobby_fixture.h"

namespace {

using lobby_test::LobbyRig;

// The first row gives PointValue as a number and the second as a string, so the tests need both
// forms to be read. The second row is also full, 6 of 6, and coloured.
const QByteArray kPointRows =
    R"([{"Tableid":101,"PointValue":5,"MaxPlayers":6,"PlayerCount":2,"Players":"2/6","Minlimit":100,"Maxlimit":1000,"Prize":0,"ColorCode":""},
        {"Tableid":102,"PointValue":"10","MaxPlayers":6,"PlayerCount":6,"Players":"6/6","Minlimit":100,"Maxlimit":500,"Prize":0,"ColorCode":"#FFD700"}])";

// Follows one list request from start to drawn rows: the loading mark stands while the request
// waits and goes when the reply is taken.
TEST(Lobby, StartsOnThePointCashListAndSendsTheWholeRecord) {
    LobbyRig rig;
    rig.start("asha");
    EXPECT_TRUE(rig.shows("PointRummyMC"));
    EXPECT_TRUE(rig.shows("CashGamesMC"));
    EXPECT_FALSE(rig.shows("Tournament_lobby_header"));
    EXPECT_TRUE(rig.lobby->loadingShown());
    const QJsonObject body = rig.lastBody("GetRummyDataWithFilters");
    // Counting the keys guards the whole record: a field dropped from the request, or one added,
    // fails here even if no line below names it.
    EXPECT_EQ(body.size(), 20);
    EXPECT_EQ(body["PlayerName"].toString(), "asha");
    EXPECT_EQ(body["GameID"].toInt(), 12);
    EXPECT_EQ(body["MoneyType"].toString(), "R");
    EXPECT_EQ(body["SkinID"].toInt(), 1);
    EXPECT_FALSE(body["Is101Type"].toBool());
    ASSERT_TRUE(rig.answer("GetRummyDataWithFilters", kPointRows));
    EXPECT_FALSE(rig.lobby->loadingShown());
    ASSERT_EQ(rig.lobby->list()->rowCount(), 2);
    EXPECT_EQ(rig.text("row0/col1"), "5");
    EXPECT_EQ(rig.text("row0/col2"), "100/1000");
    EXPECT_EQ(rig.text("row0/playing"), "2 playing");
    // A full table is not shown as "6/6": its seats read "0/6" with "Seating", while the
    // half-empty row 0 shows how many are playing.
    EXPECT_EQ(rig.text("row1/col4"), "0/6");
    EXPECT_EQ(rig.text("row1/seating"), "Seating");
    EXPECT_EQ(rig.text("col1_txt"), "Point Value");
}

// For each game tab, from the tap to the open-game request.
TEST(Lobby, EachGameTabOpensItsOwnTable) {
    // The two pool tabs share a game id and a stem; the tab alone tells them apart.
    struct Case {
        const char* tab;
        int gameId;
        QString stem;
    } cases[] = {{"PointRummy", 12, lobby::kPointStem},
                 {"DealRummy", 15, lobby::kDealStem},
                 {"PoolRummy101", 16, lobby::kPoolStem},
                 {"PoolRummy201", 16, lobby::kPoolStem}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tab);
        LobbyRig rig;
        rig.start();
        rig.answer("GetRummyDataWithFilters", "[]");
        ASSERT_TRUE(rig.tap(c.tab));
        EXPECT_EQ(rig.lastBody("GetRummyDataWithFilters")["GameID"].toInt(), c.gameId);
        // The same rows serve each tab, since the game of the opened table comes from the chosen
        // tab and not from the row.
        rig.answer("GetRummyDataWithFilters", kPointRows);
        rig.tapRow(0);
        const QJsonObject ask = rig.lastBody("getfreetable");
        // In this request the skin and table ids travel as strings while the game id is a number.
        // The key is also spelled SkinId here, against SkinID in the list request.
        EXPECT_EQ(ask["SkinId"].toString(), "1");
        EXPECT_EQ(ask["TableID"].toString(), "101");
        EXPECT_EQ(ask["GameID"].toInt(), c.gameId);
        // The reply differs from the tapped row on purpose: 777 against 101, and "P" while the
        // lobby is on cash. The checks below thus show that the reply decides which table opens.
        rig.answer("getfreetable", R"([{"Tableid":777,"MoneyType":"P"}])");
        ASSERT_EQ(rig.games.size(), 1u);
        EXPECT_EQ(rig.games[0].TableId, 777);
        EXPECT_EQ(rig.games[0].RummyToOpen, c.stem);
        EXPECT_EQ(rig.games[0].MoneyType, "P");  // the free table's, not the tab's
        EXPECT_EQ(rig.lobby->openTableArray(), std::vector<int>{777});
    }
}

// 1e12 is a valid JSON number but far above 2147483647, the largest 32-bit int. Cut down to an int
// it would name some other table, so the reply must open nothing and leave no id in the open-table
// list.
TEST(Lobby, AFreeTableWhoseIdNoIntHoldsOpensNothing) {
    LobbyRig rig;
    rig.start();
    rig.answer("GetRummyDataWithFilters", kPointRows);
    rig.tapRow(0);
    rig.answer("getfreetable", R"([{"Tableid":1e12,"MoneyType":"P"}])");
    EXPECT_TRUE(rig.games.empty());
    EXPECT_TRUE(rig.lobby->openTableArray().empty());
}

TEST(Lobby, RefusesAFourthTableAndOneAlreadyOpen) {
    LobbyRig rig;
    rig.start();
    rig.answer("GetRummyDataWithFilters", kPointRows);
    // The host's number runs one ahead of the tables open: 4 stands for three tables, which is the
    // limit.
    rig.host.loadNumber = 4;
    rig.tapRow(0);
    EXPECT_EQ(rig.text("MaxTablesOpenPopUp/msg_txt"), "You have already opened 3 tables");
    // The limit is checked before anything is sent, so a refused tap costs no request.
    EXPECT_EQ(rig.sentTo("getfreetable"), 0);
    rig.tap("btnCloseMaxTables");
    // One table open is under the limit, so this tap does reach the service. Whether the table is
    // already open can be told only from the id in the reply, which is why this refusal comes
    // after the request.
    rig.host.loadNumber = 2;
    // The lobby did not open 555 itself, so its own list of open tables is not enough; it has to
    // ask the host.
    rig.host.open = {555};  // a table the shell opened by itself
    rig.tapRow(1);
    rig.answer("getfreetable", R"([{"Tableid":555,"MoneyType":"R"}])");
    EXPECT_EQ(rig.text("MaxTablesOpenPopUp/msg_txt"), "Table is already opened");
    EXPECT_TRUE(rig.games.empty());
}

// No free table opens nothing and says so at once; the row can be tapped again.
TEST(Lobby, AnEmptyFreeTableAnswerSaysSoAndTheRowOpensOnASecondTap) {
    LobbyRig rig;
    rig.start();
    rig.answer("GetRummyDataWithFilters", kPointRows);
    rig.tapRow(0);
    rig.answer("getfreetable", "[]");
    EXPECT_TRUE(rig.games.empty());
    EXPECT_TRUE(rig.lobby->openTableArray().empty());
    // An empty answer ends the wait just as a table would; a loading mark left up here would
    // outlast the notice.
    EXPECT_FALSE(rig.lobby->loadingShown());
    EXPECT_EQ(rig.text("MaxTablesOpenPopUp/msg_txt"),
              "No table like this one is free just now. Please try again, or choose another table.");
    // Asserted because the second tap is meant for the row, with the notice out of the way.
    ASSERT_TRUE(rig.tap("btnCloseMaxTables"));
    rig.tapRow(0);
    rig.answer("getfreetable", R"([{"Tableid":101,"MoneyType":"P"}])");
    ASSERT_EQ(rig.games.size(), 1u);
    EXPECT_EQ(rig.games[0].TableId, 101);
    EXPECT_FALSE(rig.lobby->loadingShown());
}

TEST(Lobby, LateFailedAndUnreadableRepliesLeaveTheLobbyAsItWas) {
    LobbyRig rig;
    rig.start();
    rig.answer("GetRummyDataWithFilters", kPointRows);
    // The 500 carries a readable empty list, so looking at the body alone would wipe the rows; the
    // status has to count too. Status 0 comes with no body, and "[{" is broken JSON under a good
    // status. The two rows must survive all three.
    for (const auto& [status, body] :
         std::vector<std::pair<int, QByteArray>>{{500, "[]"}, {0, {}}, {200, "[{"}}) {
        rig.lobby->RefreshLobby();
        rig.answer("GetRummyDataWithFilters", body, status);
        EXPECT_EQ(rig.lobby->list()->rowCount(), 2);
    }
    // A Point list that arrives after the player went to Deal is dropped, and a Deal row opens a Deal table.
    rig.lobby->RefreshLobby();
    rig.tap("DealRummy");
    // Choosing a tab drops the request of the tab before, so the reply below can only reach the
    // Deal request. The rows are the same for both games, and the game id of the next request
    // tells which one the lobby believes it shows.
    EXPECT_EQ(rig.web.waiting().size(), 1u);  // the Point request is gone
    rig.answer("GetRummyDataWithFilters", kPointRows);
    rig.tapRow(0);
    EXPECT_EQ(rig.lastBody("getfreetable")["GameID"].toInt(), 15);
}

// A list that arrives while a finger is on a row: a refresh of the same rows waits until the finger
// lifts, so the tap opens the row it pressed, and shows then; the list of a tab chosen since shows at
// once, with the loading mark gone, so the lift opens nothing of the old tab.
TEST(Lobby, AListArrivingUnderAFingerWaitsOnlyWhenItRenewsTheRowsPressed) {
    struct Case {
        const char* tab;  // chosen before the press, or none: a refresh
        int rowsWhilePressed;
        QString openedOnLift;  // the table asked for, or empty
    } cases[] = {{nullptr, 2, "101"}, {"DealRummy", 1, ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tab ? c.tab : "refresh");
        LobbyRig rig;
        rig.start();
        rig.answer("GetRummyDataWithFilters", kPointRows);
        // Two rows make a short list, whose new bar starts at full opacity, and no row arms while
        // a bar shows. Without this wait the press would select nothing in either case.
        rig.waitForBarToFade();
        if (c.tab) {
            ASSERT_TRUE(rig.tap(c.tab));
        }
        // The point is kept, not the row, because the list may be replaced before the finger
        // lifts.
        const QPointF at = rig.display.find("row0").stageBounds().center();
        rig.display.press(at);
        // A row arms on the second tick of a press, so two frames are the least that make the lift
        // count as a tap.
        rig.frames(2);
        // The refresh is sent after the press, while the tab's request was sent before it; both
        // are answered with the finger still down.
        if (!c.tab) rig.lobby->RefreshLobby();
        ASSERT_TRUE(
            rig.answer("GetRummyDataWithFilters", R"([{"Tableid":301,"PointValue":1,"MaxPlayers":2}])"));
        rig.frames(1);
        EXPECT_EQ(rig.lobby->list()->rowCount(), c.rowsWhilePressed);
        EXPECT_FALSE(rig.lobby->loadingShown());
        rig.display.release(at);
        rig.settle();
        // If no such request was sent, the missing key reads as an empty string, which matches the
        // empty openedOnLift of the tab case.
        EXPECT_EQ(rig.lastBody("getfreetable")["TableID"].toString(), c.openedOnLift);
        // By now both cases show the new list: the refresh that was held back is put in once the
        // finger is up.
        EXPECT_EQ(rig.lobby->list()->rowCount(), 1);
        if (!c.tab) continue;
        rig.tapRow(0);
        EXPECT_EQ(rig.lastBody("getfreetable")["TableID"].toString(), "301");
        EXPECT_EQ(rig.lastBody("getfreetable")["GameID"].toInt(), 15);
    }
}

// A touch the system takes away from a held row lets the list go: the row opens nothing, the list comes
// to rest, and the next list shows.
TEST(Lobby, ACancelledTouchOnTheListLetsItGo) {
    LobbyRig rig;
    rig.start();
    rig.answer("GetRummyDataWithFilters", kPointRows);
    rig.waitForBarToFade();
    const auto touch = platform::PointerSource::Touch;
    const QPointF at = rig.display.find("row0").stageBounds().center();
    // The press must come from a touch, since it is a touch that is cancelled below.
    rig.display.press(at, touch);
    rig.frames(3);
    // Checks the premise: if the row had never armed, the checks after the cancel would prove
    // nothing.
    ASSERT_TRUE(rig.lobby->list()->row(0).armed());
    rig.display.cancelTouch();
    rig.frames(3);
    EXPECT_FALSE(rig.lobby->list()->held());
    EXPECT_FALSE(rig.lobby->list()->row(0).armed());
    EXPECT_FALSE(rig.lobby->list()->ticking());
    rig.lobby->RefreshLobby();
    rig.answer("GetRummyDataWithFilters", R"([{"Tableid":301,"PointValue":1,"MaxPlayers":2}])");
    // A list still held would keep its two old rows and leave the refresh waiting, so a count of 1
    // shows that it was truly let go.
    EXPECT_EQ(rig.lobby->list()->rowCount(), 1);
    EXPECT_EQ(rig.sentTo("getfreetable"), 0);
}

// Each refresh asks the host for the credit once, so creditAsks counts refreshes. A tap refreshes
// but does not restart the frame count: 200 + 149 = 349 frames still give one refresh, the tap's
// own, frame 350 gives the second, and 350 more give the third.
TEST(Lobby, RefreshesEvery350FramesAndOnTap) {
    LobbyRig rig;
    rig.start();
    const int before = rig.host.creditAsks;
    rig.frames(200);
    rig.tap("RefreshLobbyBtn");
    EXPECT_EQ(rig.host.creditAsks, before + 1);
    rig.frames(149);
    EXPECT_EQ(rig.host.creditAsks, before + 1);
    rig.frames(1);
    EXPECT_EQ(rig.host.creditAsks, before + 2);
    rig.frames(350);
    EXPECT_EQ(rig.host.creditAsks, before + 3);
}

TEST(Lobby, MenuLogsOutAtOnceOrAsksWhileTablesAreOpen) {
    LobbyRig rig;
    rig.start();
    rig.tap("GameMenu");
    rig.tap("AboutApp");
    EXPECT_EQ(rig.display.find("AboutAppMC").state(), 2);
    rig.tap("UserName_txt");  // any other tap closes the menu
    EXPECT_FALSE(rig.lobby->node().child("MenuPopUp"));
    rig.host.loadNumber = 2;
    rig.tap("GameMenu");
    // The menu opens afresh: the about part, left in state 2 when the menu closed, is back in
    // state 1.
    EXPECT_EQ(rig.display.find("AboutAppMC").state(), 1);
    rig.tap("logOut");
    rig.tap("LeaveLobbyNo_btn");
    // Answering no neither leaves the lobby nor blocks a second try; the yes below must give
    // exactly one logout and one exit.
    EXPECT_EQ(rig.exits, 0);
    rig.tap("GameMenu");
    rig.tap("logOut");
    rig.tap("LeaveLobbyYes_btn");
    EXPECT_EQ(rig.host.logouts, 1);
    EXPECT_EQ(rig.exits, 1);
}

// Taps run in a row with no reply between them, so the cases test what one tab leaves for the
// next. Leaving Tournaments by a money tab lands on Point, even if Deal was chosen before, while
// leaving by a game tab keeps the money chosen earlier. On Tournaments the game id is 17, yet the
// stem and the mark of the last game stay.
TEST(Lobby, TabsChooseGameMoneyAndMarks) {
    struct Case {
        std::vector<const char*> taps;
        int gameId;
        const char* money;
        QString stem;
        // Only the 101 pool tab is seen to clear this: going from PoolRummy201 to PointRummy
        // leaves it true, though both pool marks are gone.
        bool is201;
        std::vector<const char*> shown, hidden;
    } cases[] = {
        {{"DealRummy", "PracticeGames"},
         15,
         "P",
         lobby::kDealStem,
         false,
         {"DealRummyMC", "PracticeGamesMC", "btnRefillPlayMoney"},
         {"PointRummyMC", "CashGamesMC"}},
        {{"DealRummy", "Tournaments"},
         17,
         "R",
         lobby::kDealStem,
         false,
         {"TournamentsMC", "Tournament_lobby_header", "DealRummyMC"},
         {"CashGamesMC", "btnRefillPlayMoney"}},
        {{"DealRummy", "Tournaments", "PracticeGames"},
         12,
         "P",
         lobby::kPointStem,
         false,
         {"PointRummyMC", "PracticeGamesMC"},
         {"DealRummyMC", "TournamentsMC", "Tournament_lobby_header"}},
        {{"PracticeGames", "Tournaments", "DealRummy"},
         15,
         "P",
         lobby::kDealStem,
         false,
         {"DealRummyMC", "PracticeGamesMC", "btnRefillPlayMoney"},
         {"TournamentsMC", "Tournament_lobby_header", "CashGamesMC", "PointRummyMC"}},
        {{"PoolRummy201", "PointRummy"},
         12,
         "R",
         lobby::kPointStem,
         true,
         {"PointRummyMC"},
         {"PoolRummyMC201", "PoolRummyMC101"}},
        {{"PoolRummy201", "PoolRummy101"},
         16,
         "R",
         lobby::kPoolStem,
         false,
         {"PoolRummyMC101"},
         {"PoolRummyMC201"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.taps.back());
        LobbyRig rig;
        rig.start();
        // Answers the start's own list, so what waits at the end comes from the taps alone.
        rig.answer("GetRummyDataWithFilters", "[]");
        for (const char* t : c.taps)
            rig.tap(t);
        EXPECT_TRUE(rig.lobby->loadingShown());
        EXPECT_EQ(rig.lobby->objTable().GameID, c.gameId);
        EXPECT_EQ(rig.lobby->objTable().MoneyType, c.money);
        EXPECT_EQ(rig.lobby->RummyToOpen(), c.stem);
        EXPECT_EQ(rig.lobby->objTable().Is201Type, c.is201);
        for (const char* n : c.shown)
            EXPECT_TRUE(rig.shows(n)) << n;
        for (const char* n : c.hidden)
            EXPECT_FALSE(rig.shows(n)) << n;
        const char* asked = c.gameId == 17 ? "GetTourneyLobbyData" : "GetRummyDataWithFilters";
        // Comparing the whole waiting list shows both that the right method was asked and that the
        // earlier taps left no request behind.
        EXPECT_EQ(rig.web.waiting(), std::vector<QString>{lobby::kWebApiPath + asked});
    }
}

// The hint belongs to an answered, empty list, so it comes as the loading mark goes, and the next
// list with rows takes it away.
TEST(Lobby, AnEmptyTableListSaysSo) {
    LobbyRig rig;
    rig.start();
    rig.answer("GetRummyDataWithFilters", "[]");
    EXPECT_FALSE(rig.lobby->loadingShown());
    EXPECT_TRUE(rig.shows("emptyHint"));
    rig.lobby->RefreshLobby();
    rig.answer("GetRummyDataWithFilters", kPointRows);
    EXPECT_FALSE(rig.shows("emptyHint"));
}

}  // namespace
