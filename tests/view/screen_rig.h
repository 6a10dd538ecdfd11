/*
 * Builds the screen's panels around one shared ViewState, Display and manual Clock, and joins them
 * by callbacks that write into string lists a test can read. A tap goes through the display to the
 * tapped node's listener, then to the layout's release handler, which passes the name to the
 * settings and info panels. tap() settles the event queue before it returns, so a test may check
 * lists and node states at once. Time moves when settle() is given milliseconds. The callbacks
 * hold the rig's own address, so a rig must stay where it was constructed.
 */
#pragma once
// The table screen's panels over a stand-in layout, a manual clock and recorded outputs: what goes to
// the server, what goes to the controller and what is reported. Taps are real pointer events.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFileInfo>
#include <optional>

#include "platform/display.h"
#include "table/view/screen/chat_switch.h"
#include "table/view/screen/info_panel.h"
#include "table/view/screen/leave_decision.h"
#include "table/view/screen/panels.h"
#include "table/view/screen/settings_panel.h"
#include "table/view/screen/table_buttons.h"

namespace table::view::testing {

struct ScreenRig {
    explicit ScreenRig(wire::Variant v) : look(screenLookOf(v)), variant(v) {
        // The real panels over a small stand-in of the table's layout.
        display.addAssetFolder(QStringLiteral("qrc:/assets/table/"));
        display.addAssetFolder(QFileInfo(QStringLiteral(__FILE__)).absolutePath() +
                               QStringLiteral("/screen_assets/"));
        layout = display.create(QStringLiteral("ScreenStage"), QStringLiteral("Main_mc"));
        display.stage().addChild(layout);
        // Start values come from the variant's look and are set before the panels below receive
        // this state.
        state.settings.ChatFlag = look.chatOnAtStart;
        state.settings.vibrate = look.vibrateAtStart;
        // The order counts: buttons and settings take *chat, and leave takes *panels, so those two
        // must exist first. The panels are optionals because they need the layout, which is made
        // in this constructor's body.
        panels.emplace(clock, layout);
        chat.emplace(layout, state.settings, state.seating);
        TableButtons::Wiring w{
            [this](const QString& word, const QStringList& f) { wire << (QStringList{word} + f).join('|'); },
            [this](const std::optional<QString>& n) { toController << n.value_or("(none)"); },
            [this](const QString& n) { return settings->control(n); }, [] { return QStringLiteral("asha"); },
            [] { return 101; }};
        // The wiring looks settings up when it is called, so buttons can be built before settings
        // is.
        buttons.emplace(look, layout, state, *chat, w, reporter());
        auto tapButton = [this](const QString& n) { buttons->buttonClickHandler(n); };
        settings.emplace(look, display, layout, state.settings, state.seating, *chat, tapButton, reporter());
        info.emplace(
            v, display, layout, state.facts, [] { return 101; }, reporter());
        leave.emplace(clock, layout, *panels, state, tapButton, reporter());
        // The view's own rule: every tap, after the tapped item's listener, may close the panels.
        onUp = layout.onRelease([this](platform::PointerEvent& e) {
            settings->onUp(e.name);
            info->onUp(e.name);
        });
        wireTaps += layout.child("btn_settings").onRelease([this](platform::PointerEvent&) {
            settings->OpenSettings();
        });
        wireTaps += layout.child("info_icon").onRelease([this](platform::PointerEvent& e) {
            info->mouseHoverFunction(e.name);
        });
        wireTaps += layout.child("leavetabletButton").onRelease([this](platform::PointerEvent&) {
            leave->LeavetableDecision();
        });
    }

    Report reporter() {
        return [this](const QString& label, const QString& text) { reports << label + "|" + text; };
    }
    bool tap(const QString& name) {
        const bool found = display.tap(name);
        settle();
        return found;
    }
    void settle(platform::Millis ms = 0) {
        clock.advance(ms);
        QCoreApplication::processEvents();
    }
    int stateOf(const QString& name) const { return display.find(name).state(); }
    void seat(int n) {
        state.seating.Watcher = false;
        state.seating.MySeatId = n;
    }
    // Lifts both the player's ban and the room's block, either of which keeps chat closed.
    void allowChat() {
        state.settings.IsPlayerChatBanned = state.settings.BlockRoomChat = QStringLiteral("N");
    }

    const ScreenLook& look;
    wire::Variant variant;
    platform::Clock clock{platform::Clock::Mode::Manual};
    platform::Display display{clock};
    platform::Node layout;
    ViewState state;
    QStringList wire, toController, reports;
    std::optional<Panels> panels;
    std::optional<ChatSwitch> chat;
    std::optional<TableButtons> buttons;
    std::optional<SettingsPanel> settings;
    std::optional<InfoPanel> info;
    std::optional<LeaveDecision> leave;
    // Declared after the panels, so both subscription members are destroyed before the panels
    // their handlers call.
    platform::Subscription onUp;
    platform::Subscriptions wireTaps;
};

}  // namespace table::view::testing
