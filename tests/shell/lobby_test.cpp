// From the login answer to the lobby, and the lobby server's later events.
#include <gtest/gtest.h>

#include <QFont>
#include <QTextLayout>
#include <cmath>

#include "support/shell_rig.h"
#include "support/shots.h"
#include "table/view/rummy_view.h"

namespace {

using testing_support::ShellRig;

TEST(LobbyEntry, ShowsTheLobbyTellsTheDeviceAndAsksForTheOpenTables) {
    ShellRig rig;
    rig.logIn("asha");
    ASSERT_NE(rig.lobby, nullptr);
    EXPECT_TRUE(rig.lobby->node().parent());
    EXPECT_FALSE(rig.find("Login_mc").parent());
    EXPECT_EQ(rig.lobby->userName(), "asha");
    EXPECT_EQ(rig.lobby->credit, "");  // empty until the first credit reply
    EXPECT_EQ(rig.lobby->listenersAdded, 1);
    EXPECT_EQ(rig.lobbySent().last(), "LOGINDETAILS\tasha\t203.0.113.7\tAndroid\tAndroid: Android OS\n");
    ASSERT_EQ(rig.web.waiting(), std::vector<QString>{shell::kWebApiPath + "GetMyTable"});
    EXPECT_EQ(rig.web.sent().back().json, R"({"PlayerName":"asha","SkinId":1})");
}

TEST(LobbyEntry, CreditRepliesReachTheLobby) {
    ShellRig rig;
    rig.logIn();
    rig.lobbySays("CREDITINFO\tasha\t1250.5\t300\t\t\t\t\t7");
    EXPECT_EQ(rig.lobby->credit, "1250.5");
    EXPECT_EQ(rig.shell.CurrCreditTicket(), 7);
    rig.shell.RefreshLobbyCR();
    EXPECT_EQ(rig.lobbySent().last(), "CREDITINFO\tasha\n");
}

TEST(LobbyEntry, ALoginResultAfterARelogInDoesNotRebuildTheLobby) {
    ShellRig rig;
    rig.logIn();
    rig.lobbySays("USERINFO\tOK\t(x)\t\t\tASHA");
    EXPECT_EQ(rig.lobby->listenersAdded, 1);
    EXPECT_EQ(rig.shell.state().RUserName, "ASHA");
}

TEST(LobbyEvents, LogoutMessagesEndTheApplicationOnOk) {
    struct Case {
        QString command;
        QString text;
    } cases[] = {
        {"LOGOUT\tasha\tx", "asha, Logging out because you are logged in from another device"},
        {"LOGOUT\tasha\tx\tKICK", "You are removed by administrator"},
        {"LOGOUT\tasha\tx\tBAN", "Username is banned.\nPlease contact administrator"},
    };
    for (const Case& c : cases) {
        ShellRig rig;
        rig.logIn();
        rig.lobbySays(c.command);
        EXPECT_EQ(rig.find("MsgBox_mc/msg_txt").text(), c.text);
        const int sent = rig.lobbySent().size();
        rig.tap("ok_btn");
        EXPECT_EQ(rig.exits, 1);
        EXPECT_EQ(rig.lobbySent().size(), sent);
        EXPECT_NE(rig.store.value("KillTimerState"), "Stopped");
    }
    ShellRig quiet;
    quiet.logIn();
    quiet.lobbySays("LOGOUT\tasha\tx\tOTHER");
    EXPECT_FALSE(quiet.find("MsgBox_mc"));
    quiet.lobby->pick(101, table::kPointStem);
    quiet.settle();
    EXPECT_EQ(quiet.shell.tableLoadNumber(), 1);  // no table opens after a logout
    EXPECT_TRUE(quiet.lobby->opened.empty());     // and the refused one is not left marked
}

TEST(LobbyEvents, LosingTheLinkInTheLobbyShowsTheReconnectClipThenRelogsIn) {
    ShellRig rig;
    rig.logIn();
    rig.net.unreachable = true;
    rig.lobbyLine().fail();
    rig.settle();
    EXPECT_TRUE(rig.shows("reconnectAnim"));
    rig.net.unreachable = false;
    rig.settle(10'000);
    rig.lobbyLine().accept();
    rig.settle();
    EXPECT_FALSE(rig.find("reconnectAnim").parent());
    EXPECT_TRUE(rig.plain(rig.lobbyLine().written).contains("RELOGIN2\tasha\tsecret\t1\t203.0.113.7\n"));
}

TEST(LobbyEvents, AnUnreachableServerEndsWithCheckInternet) {
    ShellRig rig;
    rig.logIn();
    rig.net.unreachable = true;
    rig.lobbyLine().fail();
    rig.settle(200'000);
    EXPECT_EQ(rig.find("MsgBox_mc/msg_txt").text(), "Please Check Internet Connection");
    EXPECT_FALSE(rig.find("reconnectAnim").parent());
}

TEST(LobbyEvents, RegistrationAnswersReachTheLobby) {
    ShellRig rig;
    rig.logIn();
    rig.lobbySays("ADMINCHAT\tRegistered Succesfully.. #x");
    rig.lobbySays("ADMINCHAT\tUnregister Succesfully. #x");
    rig.lobbySays("ADMINCHAT\tRegistered Succesfully..#x");
    EXPECT_EQ(rig.lobby->registerTexts, (std::vector<QString>{"Player Registered Succesfully...",
                                                              "Player Unegistered Succesfully..."}));
}

TEST(LobbyEvents, TheBannerSizesItsBackgroundToTheText) {
    ShellRig rig;
    rig.logIn();
    rig.lobbySays("MESSAGE\t" + QString(40, 'x'));
    EXPECT_TRUE(rig.shows("BroadcastMsg"));
    EXPECT_EQ(rig.find("msgTxt").height(), 120);
    rig.lobbySays("MESSAGE\tshort");
    EXPECT_EQ(rig.find("msgTxt").text(), "short");
    EXPECT_EQ(rig.find("msgTxt").height(), 60);
    rig.settle(10'000);
    EXPECT_FALSE(rig.find("BroadcastMsg"));
}

// An announcement of 200 characters, as an administrator writes one.
const QString kLongAnnouncement = QStringLiteral(
    "Scheduled maintenance tonight from 11 pm to 1 am: every table closes after its current hand. Please "
    "finish your games and collect your winnings before then. Thanks to all of you for playing. Good luck");

// The lines a banner's text wraps to in its field's width, as the asset sets it.
int wrappedLines(const QString& text, double width) {
    QFont font(QStringLiteral("Carlito"));
    font.setPixelSize(42);
    QTextLayout layout(text, font);
    QTextOption wrap;
    wrap.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(wrap);
    layout.beginLayout();
    int lines = 0;
    while (layout.createLine().isValid()) {
        layout.lineAt(lines).setLineWidth(width);
        ++lines;
    }
    layout.endLayout();
    return lines;
}

// The bands of window rows within `area` in which light letters stand.
std::vector<std::pair<int, int>> letterRows(const QImage& shot, const QRect& area) {
    std::vector<std::pair<int, int>> bands;
    for (int y = area.top(); y <= area.bottom() && y < shot.height(); ++y) {
        bool letters = false;
        for (int x = area.left(); x <= area.right() && !letters; ++x)
            letters = shot.pixelColor(x, y).lightness() > 160;
        if (!letters) continue;
        if (!bands.empty() && bands.back().second == y - 1)
            bands.back().second = y;
        else
            bands.push_back({y, y});
    }
    return bands;
}

QRectF inWindow(const platform::Display& display, const QRectF& stage) {
    return {display.stageToWindow(stage.topLeft()), display.stageToWindow(stage.bottomRight())};
}

// Over the lobby and over a table, every line of a long announcement is drawn, and each stands on the
// banner's dark box, which ends a short margin below the last.
TEST(Banner, ALongAnnouncementShowsAllItsLinesInsideABoxThatFitsThem) {
    ASSERT_EQ(kLongAnnouncement.size(), 200);
    for (const bool atTable : {false, true}) {
        SCOPED_TRACE(atTable ? "table" : "lobby");
        ShellRig rig(true, table::view::tableViews());
        rig.display.addAssetFolder(QStringLiteral("qrc:/assets/table/"));
        rig.logIn();
        rig.web.answer(shell::kWebApiPath + "GetMyTable", 200, "[]");
        if (atTable) rig.lobbySays("MTOURNAMENTSTARTED\t730\tx\ty\t55");
        rig.settle();
        ASSERT_EQ(rig.shell.state().playerOnLobby, !atTable);
        rig.display.resize(atTable ? QSize(1920, 1080) : QSize(1080, 1920));
        rig.lobbySays("MESSAGE\t" + kLongAnnouncement);
        rig.settle(1000);  // slid in, and holding
        const platform::NodeRef text = rig.find("msgTxt");
        EXPECT_EQ(text.height(), 60 * std::ceil(200.0 / 37));
        const int lines = wrappedLines(kLongAnnouncement, text.width());
        if (!atTable) {
            EXPECT_GT(lines, 3);  // more than the banner once showed
        }

        const QImage shot = rig.display.grab();
        const QRectF field = inWindow(rig.display, text.stageBounds());
        const QRectF box = inWindow(rig.display, rig.find("msgMC").stageBounds());
        const double line = field.height() / text.height() * 60;
        // A line drawn past the box, or not at all, is missing here.
        const auto rows = letterRows(
            shot,
            QRectF(field.left(), field.top(), field.width(), box.bottom() - field.top()).toAlignedRect());
        ASSERT_EQ(static_cast<int>(rows.size()), lines);
        for (const auto& [top, bottom] : rows) {
            // Beside the letters, between the gold band and the text, the box's own dark ground.
            const QColor ground =
                shot.pixelColor(static_cast<int>(field.left() - line / 4), (top + bottom) / 2);
            EXPECT_LT(ground.lightness(), 60) << top;
        }
        EXPECT_LT(rows.back().second, box.bottom());
        EXPECT_LT(box.bottom() - rows.back().second, line);
        // Over the lobby, a banner of five lines hides the game tabs' words: the feet of their touch areas
        // below it take no taps then.
        testing_support::shoot(rig.display, atTable ? "banner-200-over-table" : "banner-200-over-lobby");
    }
}

TEST(LobbyEvents, TournamentRegistrationCommands) {
    ShellRig rig;
    rig.logIn("player1");
    rig.shell.registerUnregisterPlayerForTuorney("Register", 730, "player1", "Cash", 50, "Join");
    EXPECT_EQ(rig.lobbySent().last(),
              "REGISTERPLAYER\t730\t1\tplayer1\t\tCash\t50\t203.0.113.7\t502718364\tJoin\n");
    const int sent = rig.lobbySent().size();
    rig.shell.registerUnregisterPlayerForTuorney("Other", 730, "player1", "Cash", 50, "Join");
    EXPECT_EQ(rig.lobbySent().size(), sent);
}

}  // namespace
