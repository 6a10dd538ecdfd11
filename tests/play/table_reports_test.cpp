// A table's failure report through the real shell: a Tournament table's failing case reaches the lobby
// server as well as its own game server; the other tables report to their game server only.
#include <gtest/gtest.h>

#include "link/frames.h"
#include "support/shell_rig.h"
#include "table/view/rummy_view.h"

namespace {

using testing_support::ShellRig;

struct TableReports : ::testing::Test {
    ShellRig rig{false, table::view::tableViews()};
    void SetUp() override {
        rig.display.addAssetFolder(QStringLiteral("qrc:/assets/table/"));
        rig.logInToNoTables();
    }
    // The table's game server sends a discard that names no card: the table reports it.
    QStringList failOn(int port) {
        testing_support::FakeLine* game = rig.gameLine(port);
        if (!game) return {};
        game->accept();
        game->deliver(wire::frameOf(rig.cipher().encrypt(QStringLiteral("TIMEOUTCARD|-1!"))));
        rig.settle();
        return rig.plain(game->written).filter(QStringLiteral("ERRORLOG"));
    }
    QStringList lobbyReportsFrom(int from) {
        return rig.lobbySent().mid(from).filter(QStringLiteral("APPSERRORLOG"));
    }
};

TEST_F(TableReports, ATournamentTablesFailureIsAlsoReportedOnTheLobbyLine) {
    rig.lobbySays("MTOURNAMENTSTARTED\t730\tx\ty\t55");
    rig.settle(1000);
    const int before = rig.lobbySent().size();
    const QStringList gameReports = failOn(10064);
    ASSERT_EQ(gameReports.size(), 1);
    EXPECT_TRUE(gameReports.first().startsWith("ERRORLOG :timeoutcardno|"))
        << gameReports.first().toStdString();
    const QStringList lobbyReports = lobbyReportsFrom(before);
    ASSERT_EQ(lobbyReports.size(), 1);
    EXPECT_TRUE(lobbyReports.first().startsWith("APPSERRORLOG\tasha\t1\tERROR: timeoutcardno() "))
        << lobbyReports.first().toStdString();
}

TEST_F(TableReports, APointTablesFailureIsReportedToItsGameServerOnly) {
    const int before = rig.lobbySent().size();
    rig.lobby->pick(101, table::kPointStem);
    rig.settle(1000);
    EXPECT_EQ(failOn(10061).size(), 1);
    EXPECT_TRUE(lobbyReportsFrom(before).isEmpty());
}

}  // namespace
