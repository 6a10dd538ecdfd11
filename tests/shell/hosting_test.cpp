// Up to three tables: opening, joining, switching, turn notices, leaving and the logouts.
#include <gtest/gtest.h>

#include "support/shell_rig.h"
#include "table/core/model.h"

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
