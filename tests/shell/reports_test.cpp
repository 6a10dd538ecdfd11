// A failing step of the shell is reported to the lobby server, word for word, and goes nowhere while the
// lobby link is down.
#include <gtest/gtest.h>

#include <QFileInfo>

#include "support/shell_rig.h"

namespace {

using testing_support::ShellRig;

// A folder of stand-ins in which `asset` cannot be made.
QString broken(const char* asset) {
    return QFileInfo(QStringLiteral(__FILE__)).absolutePath() + QStringLiteral("/broken_assets/") +
           QString::fromLatin1(asset) + '/';
}

// The login screen filled in and sent; the lobby server has not answered.
void sendLogin(ShellRig& rig, const QString& password = QStringLiteral("secret")) {
    rig.field("Uname_txt").setText(QStringLiteral("asha"));
    rig.field("Psw_txt").setText(password);
    rig.tap(QStringLiteral("Login_btn"));
}

TEST(ShellReports, EachFailingStepSendsItsReportOnTheLobbyLink) {
    struct Case {
        const char* step;
        const char* brokenAsset;  // or none
        bool exitFails;
        std::function<void(ShellRig&)> act;
        QString report;
    } cases[] = {
        {"ShowMessage", "MsgBox", false,
         [](ShellRig& r) {
             sendLogin(r);
             r.lobbySays("USERINFO\tFAILED\t(@)");
         },
         "APPSERRORLOG\tasha\t1\tcannot make asset MsgBox (its root is not a visual item)\n"},
        {"AddYesNoMsgBox", "YesNoBox", false, [](ShellRig& r) { r.display.pressEscape(); },
         "APPSERRORLOG\t\t1\tcannot make asset YesNoBox (its root is not a visual item)\n"},
        {"CancelLogin", nullptr, true, [](ShellRig& r) { r.tap("Cancel_btn"); },
         "APPSERRORLOG\t\t1\tno way out\n"},
        {"LeaveAction", nullptr, true,
         [](ShellRig& r) {
             r.display.pressEscape();
             r.tap("Yes_btn");
         },
         "APPSERRORLOG\t\t1\tno way out\n"},
        {"KickoutPlayer", nullptr, true,
         [](ShellRig& r) {
             sendLogin(r);
             r.lobbySays("USERINFO\tOK\t(x)\t\t\tasha");
             r.lobbySays("LOGOUT\tasha\tx\tKICK");
             r.tap("ok_btn");
         },
         "APPSERRORLOG\tasha\t1\tno way out\n"},
    };
    for (const Case& c : cases) {
        ShellRig rig(false, {}, c.brokenAsset ? broken(c.brokenAsset) : QString());
        if (c.exitFails) rig.exitFailure = QStringLiteral("no way out");
        rig.start();
        rig.finishLoading();
        c.act(rig);
        ASSERT_FALSE(rig.lobbySent().isEmpty()) << c.step;
        EXPECT_EQ(rig.lobbySent().last(), c.report) << c.step;
    }
}

// After the login: an unreadable list of the player's tables is reported, a banner that cannot be shown
// is not.
TEST(ShellReports, AfterTheLoginOnlyTheStepsThatReportSendAReport) {
    struct Case {
        const char* step;
        const char* brokenAsset;  // or none
        std::function<void(ShellRig&)> act;
        QStringList reports;
    } cases[] = {
        {"GetMyTable",
         nullptr,
         [](ShellRig& r) { r.web.answer(shell::kWebApiPath + "GetMyTable", 200, "junk"); },
         {"APPSERRORLOG\tasha\t1\tGetMyTable reply is not a list of tables\n"}},
        {"banner", "BroadcastMsgMC", [](ShellRig& r) { r.lobbySays("MESSAGE\tTea break at five"); }, {}},
    };
    for (const Case& c : cases) {
        ShellRig rig(false, {}, c.brokenAsset ? broken(c.brokenAsset) : QString());
        rig.logIn();
        c.act(rig);
        EXPECT_EQ(rig.lobbySent().filter("APPSERRORLOG"), c.reports) << c.step;
    }
}

TEST(ShellReports, AReportIsDroppedWhileTheLobbyLinkIsDown) {
    // The login screen fails as the lobby link is still being opened.
    ShellRig login(false, {}, broken("LoginMC"));
    login.start();
    login.finishLoading();
    EXPECT_TRUE(login.lobbySent().isEmpty());
    // Leaving after a login closes the link before the application fails to close.
    ShellRig leave;
    leave.exitFailure = QStringLiteral("no way out");
    leave.logIn();
    leave.display.pressEscape();
    leave.tap("Yes_btn");
    EXPECT_EQ(leave.lobbySent().last(), "LOGGEDOUTPLAYER|asha!");
    EXPECT_TRUE(leave.lobbySent().filter("APPSERRORLOG").isEmpty());
}

TEST(ShellReports, AReportNeverCarriesThePassword) {
    ShellRig rig;
    rig.start();
    rig.finishLoading();
    sendLogin(rig, QStringLiteral("s3cr3t#"));
    rig.lobbySays("USERINFO\tOK\t(x)\t\t\tasha");
    rig.exitFailure = QStringLiteral("cannot leave with s3cr3t# set");
    rig.lobbySays("LOGOUT\tasha\tx\tKICK");
    rig.tap("ok_btn");
    EXPECT_EQ(rig.lobbySent().last(), "APPSERRORLOG\tasha\t1\tcannot leave with ***** set\n");
    // Only the login itself carries it.
    EXPECT_EQ(rig.lobbySent().filter("s3cr3t#"), QStringList{"LOGIN\tasha\ts3cr3t#\t1\t203.0.113.7\n"});
}

}  // namespace
