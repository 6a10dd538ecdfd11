// From launch to the login screen: the version check's outcomes, the web failures and the loading.
#include <gtest/gtest.h>

#include <QImage>

#include "support/shell_rig.h"
#include "support/shots.h"

namespace {

using testing_support::ShellRig;

TEST(Startup, AnAcceptedVersionLoadsToTheLoginScreen) {
    ShellRig rig;
    rig.start();
    EXPECT_TRUE(rig.shows("loading_Mc"));
    EXPECT_FALSE(rig.find("Starting_mc"));  // the loading clip's ground in its place
    rig.settle(4000);
    EXPECT_FALSE(rig.find("loading_Mc"));
    EXPECT_TRUE(rig.shows("Login_mc"));
    EXPECT_EQ(rig.net.attempts(), 1);  // the lobby link opens with the login screen
    EXPECT_EQ(rig.shell.state().playerIP, "203.0.113.7");
}

// Whether the picture shows the felt where the start screen is lit, above its emblem and below it: green,
// not the black of an empty window.
bool showsFelt(const QImage& picture) {
    for (const double down : {0.12, 0.5, 0.88}) {
        const QColor c = picture.pixelColor(picture.width() / 2, int(picture.height() * down));
        if (c.green() < c.red() + 10 || c.green() < c.blue()) return false;
    }
    return true;
}

// How many pixels of the start screen's gold wordmark the picture shows, in the band where it stands.
int wordmarkPixels(const QImage& picture) {
    int gold = 0;
    for (int y = int(picture.height() * 0.44); y < int(picture.height() * 0.51); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const QColor c = picture.pixelColor(x, y);
            gold += c.red() > 180 && c.green() > 130 && c.blue() < 120;
        }
    return gold;
}

// What the window shows now, and what it shows a few frames later.
std::pair<QImage, QImage> nowAndLater(ShellRig& rig) {
    constexpr int kFrames = 5;
    const QImage now = rig.display.grab();
    for (int frame = 0; frame < kFrames; ++frame)
        rig.clock.advanceFrame();
    return {now, rig.display.grab()};
}

// From the first frame, before any start-up call answers, the window shows the start screen's felt and a
// ring that turns; a call that fails stops the ring and leaves the felt under its message.
TEST(Startup, FromTheFirstFrameTheGroundShowsAndARingTurns) {
    ShellRig rig;
    rig.shell.MainInit();
    rig.display.show();
    const auto [first, later] = nowAndLater(rig);
    EXPECT_TRUE(showsFelt(first));
    EXPECT_NE(later, first) << "nothing moves while the calls wait";
    // The first frame is the ground and the ring alone, as it comes sooner so; the emblem follows.
    EXPECT_EQ(wordmarkPixels(first), 0);
    EXPECT_GT(wordmarkPixels(later), 1000);
    testing_support::shoot(rig.display, "starting");

    rig.web.answer(shell::kWebApiPath + "getclientversion", 0);
    rig.settle();
    EXPECT_EQ(rig.find("MsgBox_mc/msg_txt").text(), "Could not connect. Please Retry");
    const auto [blocked, blockedLater] = nowAndLater(rig);
    EXPECT_TRUE(showsFelt(blocked));
    EXPECT_EQ(blockedLater, blocked) << "the ring turns on under the message";
    testing_support::shoot(rig.display, "starting-could-not-connect");
}

TEST(Startup, EachRefusalShowsItsTextAndOkLeaves) {
    struct Case {
        QByteArray reply;
        int status;
        QString text;
    } cases[] = {
        {"\"N#Y\"", 200, "The site is closed for maintenance by Administrator.\nPlease try again later"},
        {"\"0.1.0#N\"", 200, "We are working. Please visit later"},
        {"\"0.1.0\"", 200, "We are working. Please visit later"},
        {"not json", 200, "Please Update Application for New version"},
        {"", 500, "Internal Server Error. Please Retry"},
        {"", 404, "Could not connect. Please Retry"},
        {"", 0, "Could not connect. Please Retry"},  // no server answered
    };
    for (const Case& c : cases) {
        ShellRig rig;
        rig.shell.MainInit();
        rig.web.answer(shell::kWebApiPath + "getclientversion", c.status, c.reply);
        rig.settle();
        EXPECT_EQ(rig.find("MsgBox_mc/msg_txt").text(), c.text) << c.reply.toStdString();
        EXPECT_FALSE(rig.find("loading_Mc"));
        EXPECT_FALSE(rig.find("Starting_mc").playing());  // its ground stays, at rest
        rig.tap("ok_btn");
        EXPECT_EQ(rig.exits, 1) << c.reply.toStdString();
        EXPECT_EQ(rig.store.value("KillTimerState"), "Stopped");
    }
}

TEST(Startup, ADifferentVersionOffersTheUpgrade) {
    for (const char* reply : {"\"0.1.0 #Y\"", "\"0.0.9#Y\"", "\"0.2.0#N\""}) {
        ShellRig yes;
        yes.shell.MainInit();
        yes.web.answer(shell::kWebApiPath + "getclientversion", 200, reply);
        yes.settle();
        EXPECT_EQ(yes.find("YesNoBox_mc/msg_txt").text(),
                  "New version is available.\nDo you want to upgrade?");
        EXPECT_FALSE(yes.find("Starting_mc").playing());
        yes.tap("Yes_btn");
        ASSERT_EQ(yes.opened.size(), 1u);
        EXPECT_TRUE(yes.opened[0].toString().endsWith("update.asp"));
        EXPECT_EQ(yes.exits, 1);
    }
    ShellRig no;
    no.shell.MainInit();
    no.web.answer(shell::kWebApiPath + "getclientversion", 200, "\"9#Y\"");
    no.settle();
    no.tap("No_btn");
    EXPECT_TRUE(no.opened.empty());
    EXPECT_EQ(no.exits, 1);
}

TEST(Startup, WithNoNetworkTheLaterFailureReplacesTheFirst) {
    ShellRig rig;
    rig.shell.MainInit();
    rig.web.answer(shell::kWebApiPath + "getclientversion", 0);
    rig.settle();
    EXPECT_EQ(rig.find("MsgBox_mc/msg_txt").text(), "Could not connect. Please Retry");
    rig.web.answer(500);
    rig.settle();
    EXPECT_EQ(rig.find("MsgBox_mc/msg_txt").text(), "Internal Server Error. Please Retry");
    rig.tap("ok_btn");
    EXPECT_EQ(rig.exits, 1);  // one box, one OK
}

TEST(Startup, TheLoadingPercentCountsToOneHundred) {
    ShellRig rig;
    rig.start();
    std::optional<QString> lastPercent;
    for (int frame = 0; frame < 120 && rig.find("loading_Mc"); ++frame) {
        lastPercent = rig.find("loadingPercent_txt").text();
        rig.clock.advanceFrame();
    }
    EXPECT_EQ(lastPercent, "100%");
}

TEST(Startup, TheBackKeyAsksToLeaveOnlyOnceStartUpHasPassed) {
    ShellRig rig;
    rig.start();
    rig.display.pressEscape();
    rig.settle();
    EXPECT_FALSE(rig.shows("YesNoBox_mc"));  // during the loading animation nothing shows
    rig.settle(4000);
    rig.display.pressEscape();
    rig.settle();
    EXPECT_EQ(rig.find("YesNoBox_mc/msg_txt").text(), "Do you want to exit the Application?");
    rig.tap("No_btn");
    EXPECT_FALSE(rig.find("YesNoBox_mc").parent());
    EXPECT_EQ(rig.exits, 0);
}

}  // namespace
