// Up to three tables: opening, joining, switching, turn notices, leaving and the logouts.
#include <gtest/gtest.h>

#include "support/shell_rig.h"
#include "support/shots.h"
#include "table/core/model.h"
#include "table/view/rummy_view.h"

namespace {

using testing_support::ShellRig;

struct Hosting : ::testing::Test {
    ShellRig rig;
    void SetUp() override {
        rig.logIn("asha");
        rig.web.answer(shell::kWebApiPath + "GetMyTable", 200, "[]");
        rig.settle();
    }
    table::Rummy_Main* root(int k) {
        return static_cast<table::Rummy_Main*>(rig.shell.TableRootArray().at(k));
    }
    // Which screens stand on the stage, the lobby's first and then each table's: only the one in front.
    std::vector<bool> inSight() {
        const auto on = [this](platform::NodeRef n) { return n.x() < rig.display.stageSize().width(); };
        std::vector<bool> shown{on(rig.lobby->node())};
        for (const table::TableModule* t : rig.shell.TableRootArray())
            shown.push_back(on(t->node()));
        return shown;
    }
};

TEST_F(Hosting, EachVariantOpensFromTheLobbyAndJoinsItsTable) {
    struct Case {
        QString stem;
        int port;
        QString join;
    } cases[] = {
        {table::kPointStem, 10061, "JOINTBL|asha|101|12|P|null!"},
        {table::kDealStem, 10062, "JOINTBL|asha|102|15|P|null!"},
        {table::kPoolStem, 10063, "JOINTBL|asha|103|16|P|null!"},
    };
    int id = 101;
    for (const Case& c : cases) {
        rig.lobby->pick(id++, c.stem);
        rig.settle();
        EXPECT_EQ(rig.display.orientation(), platform::Orientation::Landscape);
        EXPECT_EQ(rig.gameLine(c.port), nullptr);  // the model connects a second after set-up
        rig.settle(1000);
        ASSERT_NE(rig.gameLine(c.port), nullptr) << c.stem.toStdString();
        rig.gameLine(c.port)->accept();
        EXPECT_EQ(rig.plain(rig.gameLine(c.port)->written), QStringList{c.join});
        rig.shell.handleChildIndex();
    }
    EXPECT_EQ(rig.shell.ActiveTables(), (std::vector<int>{101, 102, 103}));
    EXPECT_EQ(rig.lobby->tableCount, 3);
    rig.lobby->pick(104, table::kPointStem);  // a fourth is refused and not left marked
    rig.settle();
    EXPECT_EQ(rig.shell.tableLoadNumber(), 4);
    EXPECT_EQ(rig.lobby->opened, (std::vector<int>{101, 102, 103}));
}

TEST_F(Hosting, ATournamentStartWhoseTableIdNoIntHoldsNamesTableNone) {
    rig.lobbySays("MTOURNAMENTSTARTED\t730\tx\ty\t1e12");
    rig.settle(1000);
    ASSERT_EQ(rig.shell.TableRootArray().size(), 1u);
    EXPECT_EQ(root(0)->TblID, 0);
}

TEST_F(Hosting, ATournamentStartOpensItsTableWithItsIds) {
    rig.lobbySays("MTOURNAMENTSTARTED\t730\tx\ty\t55");
    rig.settle(1000);
    ASSERT_EQ(rig.shell.TableRootArray().size(), 1u);
    EXPECT_EQ(root(0)->TblID, 55);
    EXPECT_EQ(root(0)->TournamentID, "730");
    EXPECT_EQ(root(0)->MoneyType, "R");
    EXPECT_EQ(rig.shell.runningTourneyArray(), std::vector<double>{730});
    rig.gameLine(10064)->accept();
    EXPECT_EQ(rig.plain(rig.gameLine(10064)->written), QStringList{"JOINTBL|asha|55|17|R|730!"});
    rig.shell.unloadTable(55);
    rig.settle();
    EXPECT_TRUE(rig.shell.runningTourneyArray().empty());
}

TEST_F(Hosting, ATournamentStartWaitsForTheNextLoad) {
    rig.lobby->pick(101, table::kPointStem);
    rig.settle();
    rig.lobbySays("MTOURNAMENTSTARTED\t730\tx\ty\t55");
    EXPECT_EQ(rig.shell.TableRootArray().size(), 1u);
    rig.lobbySays("CREDITINFO\tasha\t10\t20");
    rig.lobby->pick(102, table::kDealStem);
    rig.settle();
    rig.settle();
    ASSERT_EQ(rig.shell.TableRootArray().size(), 3u);
    EXPECT_EQ(root(2)->GmID(), 17);
}

// A start that no load is left to bring waits for the player: the player hears of it at once, over the
// table in front, and is told where to take the seat; the table opens only then.
TEST(HostingTournaments, AStartHeldByAnOpenTableTellsThePlayerWhereToTakeTheSeat) {
    ShellRig rig(false, table::view::tableViews());
    rig.display.addAssetFolder(QStringLiteral("qrc:/assets/table/"));
    rig.logIn("asha");
    rig.web.answer(shell::kWebApiPath + "GetMyTable", 200, "[]");
    rig.lobby->pick(101, table::kPointStem);
    rig.settle(1000);
    rig.lobbySays("MTOURNAMENTSTARTED\t730\tasha\t\t55");
    rig.settle(1000);
    ASSERT_EQ(rig.shell.ActiveTables(), std::vector<int>{101});
    ASSERT_TRUE(rig.shows("msgPopUp"));
    EXPECT_EQ(rig.find("Msg_txt").text(),
              "Your tournament has started.\nTap Take Seat in its details in the lobby to play.");
    EXPECT_EQ(rig.find("msgPopUp").state(), shell::kTableFace);
    testing_support::shoot(rig.display, QStringLiteral("tournament-started-at-another-table"));
    EXPECT_TRUE(rig.tap("msgOkBtn"));
    EXPECT_FALSE(rig.find("msgPopUp"));
    // The lobby's Take Seat.
    rig.shell.startTourney(QStringLiteral("asha"), 55, 730);
    rig.settle();
    EXPECT_EQ(rig.shell.ActiveTables(), (std::vector<int>{101, 55}));
}

TEST_F(Hosting, SwitchingAndTurnNoticesLightTheRightEntry) {
    rig.lobby->pick(101, table::kPointStem);
    rig.settle();
    rig.lobby->pick(102, table::kDealStem);
    rig.settle();
    // Table 102 is in front; a turn at 101 lights entry 1, one at 102 changes nothing.
    EXPECT_EQ(inSight(), (std::vector<bool>{false, false, true}));
    root(0)->TurnDispatchLobby.raise({1, 101});
    root(1)->TurnDispatchLobby.raise({1, 102});
    EXPECT_EQ(rig.find("turnGlowMC1").state(), 2);
    EXPECT_EQ(rig.find("turnGlowMC2").state(), 1);
    EXPECT_EQ(rig.find("currentTableMC").state(), 2);
    rig.tap("active1");
    EXPECT_EQ(inSight(), (std::vector<bool>{false, true, false}));
    EXPECT_EQ(rig.find("turnGlowMC1").state(), 1);
    EXPECT_EQ(rig.find("currentTableMC").state(), 1);
    EXPECT_TRUE(rig.shell.state().isGameOpen);
    // In the lobby a turn notice opens the switcher; the next tap on the lobby closes it.
    rig.shell.handleChildIndex();
    EXPECT_EQ(inSight(), (std::vector<bool>{true, false, false}));
    EXPECT_FALSE(rig.find("ActiveTablesTab"));
    root(1)->TurnDispatchLobby.raise({1, 102});
    EXPECT_TRUE(rig.shows("ActiveTablesTab"));
    EXPECT_EQ(rig.find("turnGlowMC2").state(), 2);
    EXPECT_FALSE(rig.shows("activeDisble2"));
    EXPECT_TRUE(rig.shows("activeDisble3"));
}

// Through the window: an announcement running over a table leaves the switcher's entries beside its
// drawn box their taps, though its own box reaches over them.
TEST_F(Hosting, UnderABannerTheSwitcherTakesItsTaps) {
    rig.lobby->pick(101, table::kPointStem);
    rig.settle();
    rig.lobby->pick(102, table::kPoolStem);
    rig.settle();
    ASSERT_EQ(inSight(), (std::vector<bool>{false, false, true}));
    rig.lobbySays("MESSAGE\tTables close at midnight tonight.");
    rig.settle(1000);  // slid in, and holding
    const QPointF at = rig.find("active1").stageBounds().center();
    ASSERT_TRUE(rig.find("BroadcastMsg").stageBounds().contains(at));
    ASSERT_FALSE(rig.find("msgMC").stageBounds().contains(at));
    rig.display.press(at);
    rig.settle(100);
    rig.display.release(at);
    rig.settle();
    EXPECT_EQ(inSight(), (std::vector<bool>{false, true, false}));
}

TEST_F(Hosting, LeavingATableReturnsToTheLobbyAndFreesItsSlot) {
    rig.lobby->pick(101, table::kPointStem);
    rig.settle();
    rig.lobby->pick(102, table::kPoolStem);
    rig.settle();
    rig.shell.unloadTable(101);
    rig.settle();
    EXPECT_EQ(rig.shell.ActiveTables(), std::vector<int>{102});
    EXPECT_EQ(rig.lobby->opened, std::vector<int>{102});
    EXPECT_EQ(rig.lobby->tableCount, 1);
    EXPECT_EQ(rig.display.orientation(), platform::Orientation::Portrait);
    EXPECT_TRUE(rig.shell.state().playerOnLobby);
    rig.shell.unloadTable(102);
    rig.settle();
    EXPECT_EQ(rig.lobby->tableCount, std::nullopt);
    EXPECT_EQ(rig.shell.tableLoadNumber(), 1);
}

TEST(HostingOrder, ThreeTablesCloseInAnyOrder) {
    const std::vector<std::vector<int>> orders = {{101, 102, 103}, {103, 102, 101}, {102, 101, 103},
                                                  {102, 103, 101}, {101, 103, 102}, {103, 101, 102}};
    for (const auto& order : orders) {
        ShellRig rig;
        rig.logIn("asha");
        rig.web.answer(shell::kWebApiPath + "GetMyTable", 200, "[]");
        const QString stems[] = {table::kPointStem, table::kDealStem, table::kPoolStem};
        for (int i = 0; i < 3; ++i) {
            rig.lobby->pick(101 + i, stems[i]);
            rig.settle();
        }
        rig.settle(1000);
        rig.tap("active2");
        std::vector<int> open = {101, 102, 103};
        for (int id : order) {
            rig.shell.unloadTable(id);
            rig.settle();
            std::erase(open, id);
            EXPECT_EQ(rig.shell.ActiveTables(), open);
            EXPECT_EQ(rig.shell.tableLoadNumber(), static_cast<int>(open.size()) + 1);
            EXPECT_EQ(rig.lobby->opened, open);
            if (!open.empty()) {
                rig.shell.handleChildIndex();
                rig.tap("ActiveTables");
                rig.tap("active1");  // the first remaining entry comes to the front
                EXPECT_FALSE(rig.shell.state().playerOnLobby);
            }
        }
        EXPECT_TRUE(rig.shell.state().playerOnLobby);
        EXPECT_FALSE(rig.find("ActiveTablesTab").valid() && rig.find("ActiveTablesTab").parent().valid());
    }
}

TEST_F(Hosting, ALobbyServerLogoutUnloadsEveryTableAndTheyStaySilent) {
    for (int id : {101, 102, 103}) {
        rig.lobby->pick(id, id == 101 ? table::kPointStem : table::kDealStem);
        rig.settle();
    }
    rig.settle(1000);
    for (int port : {10061, 10062})
        rig.gameLine(port)->accept();
    rig.lobbySays("LOGOUT\tasha\tx");
    rig.settle();
    EXPECT_EQ(rig.shell.tableLoadNumber(), 1);
    EXPECT_TRUE(rig.shell.TableRootArray().empty());
    const int attempts = rig.net.attempts();
    rig.settle(60'000);
    EXPECT_EQ(rig.net.attempts(), attempts);  // no unloaded table reconnects
}

TEST_F(Hosting, TheMenuLogoutLeavesEveryTableButTheTournamentSeat) {
    rig.lobby->pick(101, table::kPointStem);
    rig.settle();
    rig.lobby->pick(102, table::kDealStem);
    rig.settle(1000);
    rig.gameLine(10061)->accept();
    rig.gameLine(10062)->accept();
    rig.shell.ForcefulLogout();
    rig.settle();
    for (int port : {10061, 10062})
        EXPECT_EQ(rig.plain(rig.gameLine(port)->written).last(), "LOGGEDOUTPLAYER|asha!");
    EXPECT_TRUE(rig.shell.TableRootArray().empty());
}

TEST_F(Hosting, TheReopenChainOpensTheTablesThePlayerStillSitsAt) {
    ShellRig fresh;
    fresh.logIn("asha");
    fresh.web.answer(
        shell::kWebApiPath + "GetMyTable", 200,
        // An id beyond an int's range is a row that cannot be opened.
        R"([{"GameID":17,"Tableid":9,"MoneyType":"R"},{"GameID":12,"Tableid":1e12,"MoneyType":"R"},)"
        R"({"GameID":12,"Tableid":201,"MoneyType":"R"},)"
        R"({"GameID":15,"Tableid":202,"MoneyType":"P"},{"GameID":16,"Tableid":203,"MoneyType":"P"},)"
        R"({"GameID":12,"Tableid":204,"MoneyType":"P"}])");
    for (int i = 0; i < 5; ++i)
        fresh.settle();
    EXPECT_EQ(fresh.shell.ActiveTables(), (std::vector<int>{201, 202, 203}));
    EXPECT_EQ(fresh.shell.TableRootArray().at(0)->MoneyType, "R");
    EXPECT_TRUE(fresh.lobby->opened.empty());
}

// A refusal raised as a table finishes loading shows over the tables in the table's layout: its OK
// button has its own shape on the landscape window, not the lobby's face stretched across it.
TEST(HostingPopUps, ARefusalRaisedAsATableLoadsTakesTheTablesLayout) {
    struct Case {
        const char* name;
        const char* activeTables;
        std::function<void(ShellRig&)> raise;
        QString text;
    } cases[] = {
        {"tournament-pop-up-over-third-table", "[]",
         [](ShellRig& rig) {
             rig.lobby->pick(101, table::kPointStem);
             rig.settle();
             rig.lobby->pick(102, table::kDealStem);
             rig.settle();
             rig.lobbySays("MTOURNAMENTSTARTED\t730\tx\ty\t55");
             rig.lobby->pick(103, table::kPoolStem);
             rig.settle();
         },
         "Please close one of the Tables for starting tournament"},
        // The player picks two tables while the first reopened one loads: the second row finds no slot.
        {"reopen-refused-over-table",
         R"([{"GameID":12,"Tableid":201,"MoneyType":"R"},)"
         R"({"GameID":15,"Tableid":202,"MoneyType":"R"}])",
         [](ShellRig& rig) {
             rig.lobby->pick(102, table::kDealStem);
             rig.lobby->pick(103, table::kPoolStem);
             rig.settle();
         },
         "Please close one of the Tables for opening new table"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ShellRig rig(false, table::view::tableViews());
        rig.display.addAssetFolder(QStringLiteral("qrc:/assets/table/"));
        rig.logIn("asha");
        rig.web.answer(shell::kWebApiPath + "GetMyTable", 200, c.activeTables);
        c.raise(rig);
        ASSERT_EQ(rig.shell.TableRootArray().size(), 3u);
        ASSERT_TRUE(rig.shows("msgPopUp"));
        EXPECT_EQ(rig.find("Msg_txt").text(), c.text);
        EXPECT_EQ(rig.display.orientation(), platform::Orientation::Landscape);
        EXPECT_EQ(rig.find("msgPopUp").state(), 2);
        EXPECT_DOUBLE_EQ(rig.find("msgPopUp").scaleX(), shell::kTableRoot.scaleX);
        EXPECT_DOUBLE_EQ(rig.find("msgPopUp").scaleY(), shell::kTableRoot.scaleY);
        rig.display.resize({1920, 1080});
        rig.settle(500);
        const platform::NodeRef ok = rig.find("msgOkBtn");
        const QRectF box = ok.stageBounds();
        const QPointF a = rig.display.stageToWindow(box.topLeft()),
                      b = rig.display.stageToWindow(box.bottomRight());
        EXPECT_NEAR((b.x() - a.x()) / (b.y() - a.y()), ok.width() / ok.height(), 0.05);
        // It stands over the switcher and over the tables that loaded after it, and its OK closes it.
        const platform::NodeRef shell = rig.shell.root();
        EXPECT_TRUE(rig.shows("ActiveTablesTab"));
        EXPECT_EQ(shell.childAt(shell.childCount() - 1), rig.find("msgPopUp"));
        testing_support::shoot(rig.display, QString::fromLatin1(c.name));
        EXPECT_TRUE(rig.tap("msgOkBtn"));
        EXPECT_FALSE(rig.find("msgPopUp"));
        EXPECT_FALSE(rig.shell.state().playerOnLobby);
    }
}

// A refusal over the table in front stays in sight when the server ends that table: it comes over the
// lobby in the lobby's layout, and its OK, pressed through the window, closes it.
TEST(HostingPopUps, ARefusalStaysInSightWhenTheServerEndsTheTableUnderIt) {
    ShellRig rig(true);
    rig.logIn("asha");
    rig.web.answer(
        shell::kWebApiPath + "GetMyTable", 200,
        R"([{"GameID":12,"Tableid":201,"MoneyType":"R"},{"GameID":15,"Tableid":202,"MoneyType":"R"},)"
        R"({"GameID":16,"Tableid":203,"MoneyType":"R"}])");
    rig.lobbySays("MTOURNAMENTSTARTED\t730\tx\ty\t55");
    rig.settle(1000);
    ASSERT_EQ(rig.shell.ActiveTables(), (std::vector<int>{201, 202, 203}));
    ASSERT_TRUE(rig.shows("msgPopUp"));
    ASSERT_EQ(rig.find("msgPopUp").state(), shell::kTableFace);
    rig.gameLine(10063)->accept();
    rig.gameLine(10063)->deliver(wire::frameOf(rig.cipher().encrypt("LOGOUT!")));
    rig.settle();
    ASSERT_EQ(rig.shell.ActiveTables(), (std::vector<int>{201, 202}));
    ASSERT_TRUE(rig.shell.state().playerOnLobby);
    EXPECT_EQ(rig.find("msgPopUp").state(), shell::kLobbyFace);
    EXPECT_DOUBLE_EQ(rig.find("msgPopUp").scaleY(), shell::kBoxLobby.scaleY);
    rig.tap("msgOkBtn");
    EXPECT_FALSE(rig.find("msgPopUp"));
    // The lobby's own button opens the switcher over it, the two tables left in it.
    ASSERT_TRUE(rig.tap("ActiveTables"));
    EXPECT_TRUE(rig.shows("ActiveTablesTab"));
    EXPECT_TRUE(rig.shows("activeDisble3"));
    testing_support::shoot(rig.display, "lobby-my-tables");
}

// A lobby-server logout drops every load asked for before it: a table picked in the lobby, a table the
// player still sits at, and a tournament start. None of them shows or opens its game line.
TEST(HostingLogout, NoTableOpensAfterALobbyServerLogoutNotEvenOneAlreadyAskedFor) {
    struct Case {
        const char* name;
        const char* activeTables;
        std::function<void(ShellRig&)> ask;
    } cases[] = {
        {"lobby pick", "[]", [](ShellRig& rig) { rig.lobby->pick(101, table::kPointStem); }},
        {"reopen row", R"([{"GameID":15,"Tableid":201,"MoneyType":"R"}])", [](ShellRig&) {}},
        {"tournament start", "[]",
         [](ShellRig& rig) {
             rig.lobbyLine().deliver(
                 wire::frameOf(rig.cipher().encrypt("MTOURNAMENTSTARTED\t730\tx\ty\t55\n")));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ShellRig rig;
        rig.logIn("asha");
        // The logout's command and the answer or pick before it arrive in one pass of the event loop.
        rig.web.answer(shell::kWebApiPath + "GetMyTable", 200, c.activeTables);
        c.ask(rig);
        rig.lobbyLine().deliver(wire::frameOf(rig.cipher().encrypt("LOGOUT\tasha\tx\tOTHER\n")));
        rig.settle();
        rig.settle(2000);
        EXPECT_TRUE(rig.shell.TableRootArray().empty());
        EXPECT_EQ(rig.shell.tableLoadNumber(), 1);
        EXPECT_TRUE(rig.shell.state().playerOnLobby);
        EXPECT_EQ(rig.display.orientation(), platform::Orientation::Portrait);
        for (int port : {10061, 10062, 10063, 10064})
            EXPECT_EQ(rig.gameLine(port), nullptr) << port;
    }
}

TEST_F(Hosting, AFailedGetMyTableEndsTheApplication) {
    ShellRig fresh;
    fresh.logIn("asha");
    fresh.web.answer(shell::kWebApiPath + "GetMyTable", 500);
    fresh.settle();
    EXPECT_EQ(fresh.find("MsgBox_mc/msg_txt").text(), "Internal Server Error. Please Retry");
    fresh.tap("ok_btn");
    EXPECT_EQ(fresh.exits, 1);
}

}  // namespace
