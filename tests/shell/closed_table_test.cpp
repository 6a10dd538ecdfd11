// A table whose stay the server ended says so: a Point table stays in sight with its connection closed,
// tells the player what happened, stops its clock, and Leave, tapped through the window, still takes it
// away; the other tables go at once and the shell tells why. And the switcher's turn marks go out with
// the player's place at a table.
#include <gtest/gtest.h>

#include "link/wire_helpers.h"
#include "support/shell_rig.h"
#include "support/shots.h"
#include "table/core/model.h"
#include "table/view/rummy_view.h"

namespace {

using table::view::MsgState;
using testing_support::ShellRig;

constexpr int kPointPort = 10061, kDealPort = 10062, kPoolPort = 10063, kTournamentPort = 10064;
constexpr int kGlowOff = 1, kGlowOn = 2;

// The shell with drawn tables, the player logged in with no table to reopen.
struct DrawnShell {
    ShellRig rig{false, table::view::tableViews()};
    DrawnShell() {
        rig.display.addAssetFolder(QStringLiteral("qrc:/assets/table/"));
        rig.logIn("asha");
        rig.web.answer(shell::kWebApiPath + "GetMyTable", 200, "[]");
        rig.settle();
    }
    table::view::Rummy_View& view(int k) {
        auto* root = static_cast<table::Rummy_Main*>(rig.shell.TableRootArray().at(k));
        return *static_cast<table::view::Rummy_View*>(root->view());
    }
    // Opens a table and seats the player at a running hand of two, where bob plays first.
    void sitAt(int tableId, const QString& stem, int port) {
        rig.lobby->pick(tableId, stem);
        rig.settle(1000);
        rig.gameLine(port)->accept();
        server(port, "TABLEDETAILS|2|Ruby|50|2|5|10|900!TBLINFO|1:bob:500:1:1:true|2:asha:500:1:1:true!");
        view(static_cast<int>(rig.shell.TableRootArray().size()) - 1).state().round.actualGameStart = true;
        server(port, "TURN|1|30|15!");
    }
    void server(int port, const QString& commands) {
        rig.gameLine(port)->deliver(wire::testing::serverFrame(commands));
        rig.settle();
    }
    // Presses and lets go, through the window, over a part of table k's screen.
    bool tapOnTable(int k, const QString& part) {
        const platform::NodeRef n = view(k).node().child(part);
        if (!n || !n.visible()) return false;
        const QPointF at = n.stageBounds().center();
        rig.display.press(at);
        rig.display.release(at);
        rig.settle();
        return true;
    }
    int glow(int entry) const { return rig.find(QStringLiteral("turnGlowMC%1").arg(entry)).state(); }
    // Which of the lobby's switcher entries the gold pointer of the table in front is drawn beside:
    // the pixels of its colour just left of each entry's middle.
    std::vector<bool> pointedAt() {
        const QImage shot = rig.display.grab().convertToFormat(QImage::Format_RGB32);
        std::vector<bool> drawn;
        for (int entry = 1; entry <= 3; ++entry) {
            const QRectF box = rig.find(QStringLiteral("active%1").arg(entry)).stageBounds();
            int gold = 0;
            for (double x = box.left() - kPointerReach; x < box.left() + kPointerReach; x += 1)
                for (double y = box.center().y() - kPointerReach; y < box.center().y() + kPointerReach;
                     y += 1) {
                    const QPoint at = rig.display.stageToWindow({x, y}).toPoint();
                    gold += shot.rect().contains(at) && isPointerGold(shot.pixelColor(at));
                }
            drawn.push_back(gold > kPointerPixels);
        }
        return drawn;
    }
    static constexpr double kPointerReach = 12;
    static constexpr int kPointerPixels = 20;
    static bool isPointerGold(const QColor& c) {
        return c.red() > 220 && c.green() > 190 && c.blue() > 110 && c.blue() < 170;
    }
};

TEST(ClosedPointTable, SaysWhyStopsItsClockAndLeaveTakesItAway) {
    struct Case {
        const char* command;
        MsgState message;
    } cases[] = {
        {"LOGOUT!", MsgState::LoggedOut},
        {"ALREADY_LOGIN!", MsgState::LoggedOut},
        {"SUSPEND|asha!", MsgState::Suspended},
        {"GAMEDISABLE!", MsgState::ClosedByServer},
        // The same name joined the table from elsewhere; the link stays open.
        {"LOGGEDOUT|asha!", MsgState::LoggedOut},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        DrawnShell s;
        ShellRig& rig = s.rig;
        s.sitAt(101, table::kPointStem, kPointPort);
        s.server(kPointPort, "TURN|2|30|15!");
        ASSERT_TRUE(s.view(0).turnClock().running());
        // A show under way would refuse the leave question; the server's end calls that off as well.
        s.view(0).state().round.DeclareFlag = true;
        s.server(kPointPort, QString::fromLatin1(c.command));
        ASSERT_EQ(rig.shell.ActiveTables(), std::vector<int>{101});  // the table stays in sight
        EXPECT_EQ(s.view(0).panels().message(), c.message);
        EXPECT_FALSE(s.view(0).turnClock().running());
        const QString secondsShown = rig.find("playertime_txt").text();
        rig.settle(45'000);
        EXPECT_EQ(rig.find("playertime_txt").text(), secondsShown);
        EXPECT_FALSE(
            rig.find("blinktimer").stageBounds().intersects(QRectF({0, 0}, rig.display.stageSize())));
        // The message is drawn over the table: hiding it changes what the player sees across its middle.
        platform::NodeRef panel = rig.find("Msg_mc");
        const QRectF box = panel.stageBounds();
        const QImage shown = testing_support::tap_check::grabbed(rig.display);
        panel.setVisible(false);
        const QImage hidden = testing_support::tap_check::grabbed(rig.display);
        panel.setVisible(true);
        const QPoint middle = rig.display.stageToWindow(box.center()).toPoint();
        const QPoint reach(static_cast<int>(box.width() / 4), 4);
        EXPECT_TRUE(testing_support::tap_check::changedNear(shown, hidden, middle, reach, shown.rect()));
        testing_support::shoot(rig.display,
                               QStringLiteral("point-closed-%1").arg(static_cast<int>(c.message)));
        ASSERT_TRUE(rig.tap("leavetabletButton"));
        ASSERT_TRUE(rig.shows("leavetableYes"));
        ASSERT_TRUE(rig.tap("leavetableYes"));
        rig.settle();
        EXPECT_TRUE(rig.shell.TableRootArray().empty());
        EXPECT_TRUE(rig.shell.state().playerOnLobby);
    }
}

// A chat line at a Point table the server has closed stays in the field, and the closed message comes
// back over the chat box to say why: Send tapped through the window does not end in silence.
TEST(ClosedPointTable, AChatLineStaysAndTheClosedMessageComesOverTheBox) {
    for (const char* end : {"GAMEDISABLE!", "LOGGEDOUT|asha!"}) {
        SCOPED_TRACE(end);
        DrawnShell s;
        ShellRig& rig = s.rig;
        s.sitAt(101, table::kPointStem, kPointPort);
        s.server(kPointPort, "CHATSETTINGS|N|N|False!" + QString::fromLatin1(end));
        ASSERT_TRUE(s.tapOnTable(0, "open_chat"));
        ASSERT_TRUE(rig.shows("chat_mc"));
        rig.find("chat_txt").setText(QStringLiteral("anyone there?"));
        ASSERT_TRUE(rig.tap("SendChat"));
        EXPECT_EQ(rig.find("chat_txt").text(), QStringLiteral("anyone there?"));
        EXPECT_NE(s.view(0).panels().message(), MsgState::None);
        EXPECT_TRUE(rig.plain(rig.gameLine(kPointPort)->written).filter(QStringLiteral("MSG|")).isEmpty());
        // Where the box stood over the message, the message is drawn now.
        platform::NodeRef panel = rig.find("Msg_mc");
        const QRectF box = panel.stageBounds();
        ASSERT_TRUE(
            rig.find("chat_mc").stageBounds().contains(box.left() + box.width() / 8, box.center().y()));
        const QImage shown = testing_support::tap_check::grabbed(rig.display);
        panel.setVisible(false);
        const QImage hidden = testing_support::tap_check::grabbed(rig.display);
        panel.setVisible(true);
        const QPoint covered =
            rig.display.stageToWindow({box.left() + box.width() / 8, box.center().y()}).toPoint();
        EXPECT_TRUE(testing_support::tap_check::changedNear(shown, hidden, covered, {4, 4}, shown.rect()));
        testing_support::shoot(rig.display, QStringLiteral("point-closed-chat-send-%1").arg(end[0] == 'G'));
    }
}

// The other tables go as the server ends the stay, and the player is told why wherever the player is:
// here at a Point table in front of the table that goes.
TEST(ClosedTable, ADealPoolOrTournamentTableGoesAndThePlayerHearsWhy) {
    struct Case {
        const char* command;
        int port;
        QString text;
    } cases[] = {
        {"GAMEDISABLE!", kDealPort, "A table you were at has been closed."},
        {"SUSPEND|asha!", kPoolPort,
         "You have been suspended from a table.\nIt has closed. Please contact the administrator."},
        {"ALREADY_LOGIN!", kTournamentPort, "You have been logged out of a table.\nIt has closed."},
        // The same name joined the table from elsewhere.
        {"LOGGEDOUT|asha!", kDealPort, "You have been logged out of a table.\nIt has closed."},
        {"LOGGEDOUT|asha!", kPoolPort, "You have been logged out of a table.\nIt has closed."},
        {"LOGGEDOUT|asha!", kTournamentPort, "You have been logged out of a table.\nIt has closed."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        DrawnShell s;
        if (c.port == kTournamentPort) {
            s.rig.lobbySays("MTOURNAMENTSTARTED\t730\tasha\t\t55");
            s.rig.settle(1000);
            s.rig.gameLine(c.port)->accept();
        } else {
            s.sitAt(55, c.port == kDealPort ? table::kDealStem : table::kPoolStem, c.port);
        }
        s.sitAt(101, table::kPointStem, kPointPort);
        s.server(c.port, QString::fromLatin1(c.command));
        s.rig.settle();
        ASSERT_EQ(s.rig.shell.ActiveTables(), std::vector<int>{101});
        EXPECT_FALSE(s.rig.shell.state().playerOnLobby);
        ASSERT_TRUE(s.rig.shows("msgPopUp"));
        EXPECT_EQ(s.rig.find("Msg_txt").text(), c.text);
        EXPECT_EQ(s.rig.find("msgPopUp").state(), shell::kTableFace);
        // The Point table has moved up to the first entry, and its mark of the table in front with it.
        EXPECT_EQ(s.rig.find("currentTableMC").state(), 1);
        testing_support::shoot(s.rig.display,
                               QStringLiteral("table-taken-away-%1-%2")
                                   .arg(c.port)
                                   .arg(QString::fromLatin1(c.command).section('|', 0, 0).remove('!')));
        EXPECT_TRUE(s.rig.tap("msgOkBtn"));
        EXPECT_FALSE(s.rig.find("msgPopUp"));
    }
}

// Whatever takes the player off a table puts its entry's turn mark out, also where no further turn
// comes to do it. The table with the player's turn stands at entry 1, behind a Pool table in front.
TEST(TurnMarks, GoOutWhenThePlayerIsNoLongerAtTheTable) {
    struct Case {
        const char* name;
        QString stem;
        int port;
        std::function<void(DrawnShell&)> end;
    } cases[] = {
        {"removed for missed turns", table::kPointStem, kPointPort,
         [](DrawnShell& s) { s.server(kPointPort, "ERROR|3009!"); }},
        {"link lost", table::kDealStem, kDealPort,
         [](DrawnShell& s) { s.rig.gameLine(kDealPort)->peerClose(); }},
        {"Point table closed", table::kPointStem, kPointPort,
         [](DrawnShell& s) { s.server(kPointPort, "GAMEDISABLE!"); }},
        {"Deal table closed and taken away", table::kDealStem, kDealPort,
         [](DrawnShell& s) { s.server(kDealPort, "SUSPEND|asha!"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DrawnShell s;
        s.sitAt(101, c.stem, c.port);
        s.sitAt(102, table::kPoolStem, kPoolPort);
        s.server(c.port, "TURN|2|30|15!");
        ASSERT_EQ(s.glow(1), kGlowOn);
        c.end(s);
        s.rig.settle();
        for (int entry : {1, 2, 3})
            EXPECT_EQ(s.glow(entry), kGlowOff) << entry;
    }
}

// A mark goes with its table when a table before it closes and it moves up a place: the entry it
// comes to glows, and the one it left does not.
TEST(TurnMarks, FollowTheirTablesWhenAnEarlierTableCloses) {
    DrawnShell s;
    s.sitAt(101, table::kDealStem, kDealPort);
    s.sitAt(102, table::kPointStem, kPointPort);
    s.sitAt(103, table::kPoolStem, kPoolPort);
    s.server(kPointPort, "TURN|2|30|15!");
    ASSERT_EQ(s.glow(2), kGlowOn);
    ASSERT_TRUE(s.rig.tap("active1"));
    ASSERT_TRUE(s.tapOnTable(0, "leavetabletButton"));
    ASSERT_TRUE(s.tapOnTable(0, "leavetableYes"));
    ASSERT_EQ(s.rig.shell.ActiveTables(), (std::vector<int>{102, 103}));
    // In the lobby, the switcher shows the Point table's mark on the entry it has moved up to.
    ASSERT_TRUE(s.rig.tap("ActiveTables"));
    EXPECT_EQ(s.glow(1), kGlowOn);
    EXPECT_EQ(s.glow(2), kGlowOff);
    testing_support::shoot(s.rig.display, QStringLiteral("switcher-mark-follows-table"));
}

// The lobby's switcher points at the table last in front, at the entry it stands at now; once that
// table has gone it points at none, neither at the entry left empty nor at another table.
TEST(SwitcherMark, PointsAtTheTableLastInFrontAndAtNoneOnceItHasGone) {
    DrawnShell s;
    s.sitAt(101, table::kDealStem, kDealPort);
    s.sitAt(102, table::kPointStem, kPointPort);
    s.sitAt(103, table::kPoolStem, kPoolPort);
    ASSERT_TRUE(s.rig.tap("active2"));
    ASSERT_TRUE(s.tapOnTable(1, "lobbyBtn"));
    ASSERT_TRUE(s.rig.tap("ActiveTables"));
    EXPECT_EQ(s.pointedAt(), (std::vector<bool>{false, true, false}));
    // The Deal table before it closes: the Point table moves up, and the pointer with it.
    s.server(kDealPort, "SUSPEND|asha!");
    ASSERT_TRUE(s.rig.tap("msgOkBtn"));
    ASSERT_EQ(s.rig.shell.ActiveTables(), (std::vector<int>{102, 103}));
    if (!s.rig.shows("ActiveTablesTab")) {
        ASSERT_TRUE(s.rig.tap("ActiveTables"));
    }
    EXPECT_EQ(s.pointedAt(), (std::vector<bool>{true, false, false}));
    // The Point table is left: the pointer goes with it.
    ASSERT_TRUE(s.rig.tap("active1"));
    ASSERT_TRUE(s.tapOnTable(0, "leavetabletButton"));
    ASSERT_TRUE(s.tapOnTable(0, "leavetableYes"));
    ASSERT_EQ(s.rig.shell.ActiveTables(), (std::vector<int>{103}));
    ASSERT_TRUE(s.rig.tap("ActiveTables"));
    EXPECT_EQ(s.pointedAt(), (std::vector<bool>{false, false, false}));
    testing_support::shoot(s.rig.display, QStringLiteral("switcher-mark-gone-with-its-table"));
}

}  // namespace
