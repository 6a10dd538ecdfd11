// The screen's buttons on the real table layout, through the real view, model and controller.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QWindow>
#include <algorithm>

#include "view_fixture.h"

namespace table::view {
namespace {

using testing::TableFixture;

TEST(TableScreen, AWatcherAsksForAFreeSeatWithTheBalanceFirst) {
    TableFixture t(wire::Variant::Point);
    ASSERT_EQ(t.seat(4).state(), static_cast<int>(SeatState::Open));
    ASSERT_TRUE(t.tap("SeatNo_4"));
    ASSERT_FALSE(t.sentSinceJoin().isEmpty());
    EXPECT_EQ(t.sentSinceJoin().front(), "CREDITINFO!");
}

TEST(TableScreen, LeavingAsksFirstAndYesLogsThePlayerOut) {
    TableFixture t(wire::Variant::Deal);
    t.settle(100);  // Deal tables set up a frame after they are built
    ASSERT_TRUE(t.tap("leavetabletButton"));
    EXPECT_EQ(t.view->panels().decision(), DecisionState::Leave);
    EXPECT_TRUE(t.sentSinceJoin().isEmpty());
    ASSERT_TRUE(t.tap("leavetableYes"));
    EXPECT_EQ(t.sentSinceJoin(), QStringList{"LOGGEDOUTPLAYER|asha!"});
}

TEST(TableScreen, NoClosesTheLeaveQuestionAndTheTeardownClosesIt) {
    TableFixture t(wire::Variant::Pool);
    t.tap("leavetabletButton");
    ASSERT_TRUE(t.tap("leavetableNo"));
    EXPECT_EQ(t.view->panels().decision(), DecisionState::None);
    t.tap("leavetabletButton");
    t.view->disposeView();
    EXPECT_EQ(t.view->panels().decision(), DecisionState::None);
    EXPECT_TRUE(t.sentSinceJoin().isEmpty());
}

TEST(TableScreen, AfterALostLinkEverySeatIsOpenAndTappable) {
    TableFixture t(wire::Variant::Pool);
    t.seat(2).gotoAndStop(static_cast<int>(SeatState::Playing));
    t.view->state().seating.showAvtar.fill(true);
    t.view->completelyEnableAllSeat();
    for (int n = 1; n <= kSeats; ++n)
        EXPECT_EQ(t.seat(n).state(), static_cast<int>(SeatState::Open)) << n;
    EXPECT_FALSE(t.view->state().seating.showAvtar[2]);  // fetched again at the next seat update
    ASSERT_TRUE(t.tap("SeatNo_2"));
    // Pool asks for no balance: the seat request goes out alone.
    ASSERT_EQ(t.sentSinceJoin().size(), 1);
    EXPECT_TRUE(t.sentSinceJoin().front().startsWith("SEATRESERVEDREQ|"))
        << t.sentSinceJoin().front().toStdString();
}

TEST(TableScreen, DisablingTheSeatsHidesTheFreeOnes) {
    for (const wire::Variant v : {wire::Variant::Deal, wire::Variant::Pool}) {
        TableFixture t(v);
        t.settle(100);
        t.seat(3).gotoAndStop(static_cast<int>(SeatState::Seated));
        t.seat(3).setPosition({5, 5});
        t.view->DisableAllSeat();
        for (const int n : {1, 2, 4, 5, 6}) {
            EXPECT_EQ(t.seat(n).state(), static_cast<int>(SeatState::Hidden)) << n;
            EXPECT_EQ(t.seat(n).x(), kOffScreen) << n;
        }
        EXPECT_EQ(t.seat(3).state(), static_cast<int>(SeatState::Seated));
        const QPointF home = v == wire::Variant::Pool ? QPointF{kUserPos[3].x, kUserPos[3].y} : QPointF{5, 5};
        EXPECT_EQ(t.seat(3).position(), home);
    }
}

// Waits until every shown window is exposed. An X display with no window manager tells of a window's
// state as it was set before the window was mapped, and does so ahead of the window's first exposure:
// a state asked for before that news has come is undone by it, where a window manager would confirm it.
void untilExposed() {
    constexpr int kWaitMs = 5000;
    QElapsedTimer waited;
    waited.start();
    const auto allExposed = [] {
        const QWindowList windows = QGuiApplication::allWindows();
        return std::all_of(windows.begin(), windows.end(),
                           [](const QWindow* w) { return !w->isVisible() || w->isExposed(); });
    };
    while (!allExposed() && waited.elapsed() < kWaitMs)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

TEST(TableScreen, TheFullScreenSwitchByVariant) {
    TableFixture point(wire::Variant::Point);
    point.view->edges().MaxMinScreen();
    EXPECT_FALSE(point.display.fullScreen());
    EXPECT_EQ(point.find("resize_icon").state(), 2);
    point.view->edges().MaxMinScreen();
    EXPECT_EQ(point.find("resize_icon").state(), 1);

    TableFixture pool(wire::Variant::Pool);
    ASSERT_TRUE(pool.tap("resize_icon"));
    EXPECT_TRUE(pool.display.fullScreen());
    EXPECT_EQ(pool.find("resize_icon").state(), 2);
    untilExposed();
    pool.tap("resize_icon");
    EXPECT_FALSE(pool.display.fullScreen());
    EXPECT_EQ(pool.find("resize_icon").state(), 1);
}

// The tables that show a vibration button of their own switch vibration by it as by the settings
// panel, and the button shows the setting wherever it was switched.
TEST(TableScreen, TheTablesVibrationButtonSwitchesAndShowsTheSetting) {
    for (const wire::Variant v : {wire::Variant::Pool, wire::Variant::Tournament}) {
        TableFixture t(v);
        ASSERT_TRUE(t.tap("vibrateBtn"));
        EXPECT_FALSE(t.view->state().settings.vibrate);
        EXPECT_EQ(t.find("vibrateBtn").state(), 2);
        ASSERT_TRUE(t.tap("btn_settings"));
        EXPECT_EQ(t.find("vibrateMC").state(), 2);
        ASSERT_TRUE(t.tap("vibrateMC"));
        EXPECT_TRUE(t.view->state().settings.vibrate);
        EXPECT_EQ(t.find("vibrateBtn").state(), 1);
    }
}

TEST(TableScreen, TheSoundIndicatorFollowsTheSoundSwitch) {
    TableFixture t(wire::Variant::Deal);
    t.settle(100);
    ASSERT_TRUE(t.tap("btn_settings"));
    for (const int shown : {2, 1}) {
        ASSERT_TRUE(t.tap("sound_btn"));
        EXPECT_EQ(t.find("snd_mc").state(), shown);
        EXPECT_EQ(t.find("soundButton").state(), shown);
    }
}

TEST(TableScreen, DealIconsBringChatOnlyWhereItIsAllowed) {
    for (const bool allowed : {false, true}) {
        TableFixture t(wire::Variant::Deal);
        t.settle(100);
        ViewSettings& s = t.view->state().settings;
        if (allowed) s.IsPlayerChatBanned = s.BlockRoomChat = QStringLiteral("N");
        t.view->state().seating.Watcher = false;
        t.find("ChatIcon").gotoAndStop(2);
        t.view->edges().enableIcons();
        EXPECT_TRUE(s.ChatFlag);
        EXPECT_EQ(t.find("ChatIcon").state(), allowed ? 1 : 2);
        EXPECT_TRUE(t.find("ScoreBoardIcon").visible());
        int lastHand = 0;
        const auto sub = t.model->on(QStringLiteral("openlasthandhistory"), [&] { ++lastHand; });
        ASSERT_TRUE(t.tap("LastHand_btn"));
        EXPECT_EQ(lastHand, 1);
    }
}

}  // namespace
}  // namespace table::view
