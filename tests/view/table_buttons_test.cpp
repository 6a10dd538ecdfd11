/*
 * Drives the table's button handling through a ScreenRig and checks where each press ends up. A
 * press can change the view state, send a message recorded in `wire`, or hand its name on,
 * recorded in `toController`. Many tests compare those lists whole, so an extra entry fails them
 * just as a missing one does. Order matters within a test: the rig keeps its state and lists from
 * press to press, and the settings panel has to be opened before its switches are tapped.
 */
#include "table/view/screen/table_buttons.h"

#include <gtest/gtest.h>

#include "screen_rig.h"

namespace table::view {
namespace {

using testing::ScreenRig;

// The prefix is matched with its exact case, and what follows must be a seat from 1 to 6. SeatNo_6
// gives seat 6. SeatNo_12 is dropped rather than read as seat 1, and a dropped name reports seat
// 0. seatNo_1 lacks the prefix and goes to the controller as an ordinary button.
TEST(TableButtons, SeatNamesAreCheckedBeforeTheyNameASeat) {
    struct Case {
        const char* name;
        ButtonRoute::Kind kind;
        int seat;
    } cases[] = {{"SeatNo_1", ButtonRoute::Seat, 1},          {"SeatNo_6", ButtonRoute::Seat, 6},
                 {"SeatNo_0", ButtonRoute::Dropped, 0},       {"SeatNo_7", ButtonRoute::Dropped, 0},
                 {"SeatNo_12", ButtonRoute::Dropped, 0},      {"SeatNo_", ButtonRoute::Dropped, 0},
                 {"btnDropGame", ButtonRoute::Controller, 0}, {"seatNo_1", ButtonRoute::Controller, 0}};
    for (const Case& c : cases) {
        const ButtonRoute r = routeOf(c.name);
        EXPECT_EQ(r.kind, c.kind) << c.name;
        EXPECT_EQ(r.seat, c.seat) << c.name;
    }
}

TEST(TableButtons, APointSeatAsksForTheBalanceFirst) {
    ScreenRig point(wire::Variant::Point);
    point.buttons->buttonClickHandler("SeatNo_4");
    EXPECT_EQ(point.wire, QStringList{"CREDITINFO"});
    EXPECT_EQ(point.toController, QStringList{"SeatNo_4"});
    // Seat 9 is out of range, so the name is dropped and the controller's list still holds just
    // SeatNo_4.
    point.buttons->buttonClickHandler("SeatNo_9");
    EXPECT_EQ(point.toController, QStringList{"SeatNo_4"});

    // A Deal table asks for no balance: both names reach the controller and nothing goes out on
    // the wire.
    ScreenRig deal(wire::Variant::Deal);
    deal.buttons->buttonClickHandler("SeatNo_4");
    deal.buttons->buttonClickHandler("btnDropGame");
    EXPECT_TRUE(deal.wire.isEmpty());
    EXPECT_EQ(deal.toController, (QStringList{"SeatNo_4", "btnDropGame"}));
}

TEST(TableButtons, ChatSwitchesOnOnlyWhereItIsAllowed) {
    // A seated player needs both `banned` and `blocked` at N, and `watchersMay` plays no part, as
    // the last row shows. A watcher with the same two at N also needs `watchersMay` at Y.
    struct Case {
        const char* banned;
        const char* blocked;
        const char* watchersMay;
        bool watcher, switchesOn;
    } cases[] = {{"Y", "Y", "Y", false, false},  // before the server's chat settings
                 {"Y", "N", "Y", false, false}, {"N", "Y", "Y", false, false}, {"N", "N", "N", true, false},
                 {"N", "N", "Y", true, true},   {"N", "N", "N", false, true}};
    for (const Case& c : cases) {
        ScreenRig rig(wire::Variant::Pool);
        rig.seat(1);
        rig.tap("btn_settings");
        rig.state.settings.IsPlayerChatBanned = c.banned;
        rig.state.settings.BlockRoomChat = c.blocked;
        rig.state.settings.AllowWatcherChat = c.watchersMay;
        rig.state.seating.Watcher = c.watcher;
        rig.tap("ChatOnOff");
        EXPECT_EQ(rig.state.settings.ChatFlag, c.switchesOn) << c.banned << c.blocked << c.watchersMay;
        // State 1 shows chat on and state 2 shows it off, on the switch and the icon alike. A
        // refused tap still passes its name to the controller.
        EXPECT_EQ(rig.stateOf("ChatOnOff"), c.switchesOn ? 1 : 2);
        EXPECT_EQ(rig.stateOf("ChatIcon"), c.switchesOn ? 1 : 2);
        EXPECT_EQ(rig.toController, QStringList{"ChatOnOff"});
    }
}

TEST(TableButtons, SwitchingChatOffClosesTheBoxAndKillsTheOpener) {
    ScreenRig rig(wire::Variant::Deal);
    rig.seat(2);
    rig.allowChat();
    int opened = 0, closed = 0;
    rig.chat->openChatBox = [&] { ++opened; };
    rig.chat->closeChatBox = [&] { ++closed; };
    rig.tap("btn_settings");
    rig.tap("ChatOnOff");
    rig.tap("open_chat");  // also closes the settings panel
    EXPECT_EQ(opened, 1);
    // Opening the chat closed the settings panel, so it must be opened again before ChatOnOff can
    // be tapped.
    rig.tap("btn_settings");
    EXPECT_EQ(rig.stateOf("ChatOnOff"), 1);
    rig.tap("ChatOnOff");
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(rig.stateOf("ChatIcon"), 2);
    rig.tap("open_chat");
    EXPECT_EQ(opened, 1);
    rig.tap("btn_settings");
    rig.tap("ChatOnOff");
    EXPECT_EQ(rig.stateOf("ChatIcon"), 1);
    EXPECT_EQ(opened, 1);  // switching on again does not reopen the box
}

TEST(TableButtons, AutoReloadTellsTheServerAndSwapsTheAddCashControl) {
    ScreenRig rig(wire::Variant::Point);
    rig.tap("btn_settings");
    rig.tap("AutoReloadOnOff");  // a watcher: nothing
    EXPECT_TRUE(rig.wire.isEmpty());
    EXPECT_FALSE(rig.state.settings.ReloadFlag);

    // Sitting down lifts the watcher's refusal, which leaves the lost link as the one reason for
    // the next tap to do nothing.
    rig.seat(5);
    rig.state.round.isSocketDisconnected = true;
    rig.tap("AutoReloadOnOff");  // the link is down: the server would never hear of it
    EXPECT_FALSE(rig.state.settings.ReloadFlag);
    EXPECT_TRUE(rig.wire.isEmpty());
    rig.state.round.isSocketDisconnected = false;
    rig.tap("AutoReloadOnOff");
    EXPECT_TRUE(rig.state.settings.ReloadFlag);
    EXPECT_EQ(rig.stateOf("AutoReloadOnOff"), 1);
    // The add-cash control is hidden while auto reload is on and comes back when it is switched
    // off.
    EXPECT_FALSE(rig.display.find("addCashMC").visible());
    rig.tap("AutoReloadOnOff");
    EXPECT_FALSE(rig.state.settings.ReloadFlag);
    EXPECT_TRUE(rig.display.find("addCashMC").visible());
    int loads = 0;
    rig.buttons->loadCredit = [&] { ++loads; };
    // Adding chips takes a whole tap on the button: a finger that only ends on it adds nothing.
    rig.display.press({5, 5});
    rig.display.release(rig.display.find("addCashBtn").stageBounds().center());
    EXPECT_EQ(loads, 0);
    rig.tap("addCashBtn");
    EXPECT_EQ(loads, 1);
    // Four taps on the switch leave two messages: the watcher's tap and the tap during the lost
    // link sent nothing.
    EXPECT_EQ(rig.wire, (QStringList{"AUTORELOAD|Y|asha|101", "AUTORELOAD|N|asha|101"}));
}

TEST(TableButtons, ClosingTheGameDeclaresFirstWhenThePlayerMust) {
    for (const bool mustDeclare : {true, false}) {
        ScreenRig rig(wire::Variant::Tournament);
        rig.state.hand.validlyDeclared = mustDeclare;
        // The callback records its call and then throws. The "(none)" entry after "(declared)"
        // shows that closing carries on past the exception, which is reported once. With
        // `mustDeclare` false the callback is not called, so there is no report.
        rig.buttons->finalDeclare = [&] {
            rig.toController << "(declared)";
            throw std::runtime_error("no groups");
        };
        rig.buttons->closeTheGame();
        const QStringList expected =
            mustDeclare ? QStringList{"(declared)", "(none)"} : QStringList{"(none)"};
        EXPECT_EQ(rig.toController, expected);
        EXPECT_EQ(rig.reports.size(), mustDeclare ? 1 : 0);
    }
}

}  // namespace
}  // namespace table::view
