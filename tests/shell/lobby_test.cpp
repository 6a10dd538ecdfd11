// From the login answer to the lobby, and the lobby server's later events.
#include <gtest/gtest.h>

#include "support/shell_rig.h"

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
