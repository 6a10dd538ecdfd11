#pragma once
// The table's settings panel (sound, chat, vibration, auto-reload, theme) and the theme panel opened
// from it. Both are drawn anew each time they open; the settings they show live in `ViewSettings`, so
// they outlast the panels and the resets between hands, and end with the table.

#include <QString>
#include <functional>
#include <optional>

#include "platform/display.h"
#include "platform/signal.h"
#include "table/view/screen/chat_switch.h"
#include "table/view/screen/guarded_step.h"
#include "table/view/screen/screen_look.h"
#include "table/view/view_state.h"

namespace table::view {

// Whether a tap on the item named `tapped` keeps the settings panel open: the settings button and the
// controls and backgrounds of both panels do; anything else, a text inside a panel too, closes it.
bool keepsSettingsOpen(const ScreenLook& look, const QString& tapped);
// The theme a theme button names ("theme_5" is 5), if the table offers it.
std::optional<int> themeOfButton(const ScreenLook& look, const QString& name);

class SettingsPanel {
  public:
    using ButtonTap = std::function<void(const QString& name)>;
    SettingsPanel(const ScreenLook& look, platform::Display& display, platform::NodeRef layout,
                  ViewSettings& settings, const Seating& seating, ChatSwitch& chat, ButtonTap onButton,
                  Report report);

    bool isOpen() const { return settings_.valid(); }
    bool themeOpen() const { return theme_.valid(); }
    // The open panel's control named `name`; empty while the panel is closed.
    platform::NodeRef control(const QString& name) const;

    // The settings button: opens the panel, or closes it with the theme panel.
    void OpenSettings();
    // Shows the settings on the open panel's toggles.
    void CheckOptionsState();
    void setVibrateOnOff();
    // The theme button: opens or closes the theme panel.
    void OpenTheme();
    void SelectedTheme(const QString& buttonName);
    // Chat became available: the open panel's chat toggle shows on and takes taps.
    void armChatToggle();
    // The sound setting changed: the open panel's sound toggle shows it.
    void showSound();
    // Every tap on the table, after the tapped item's own listener: a tap elsewhere closes the panels.
    void onUp(const QString& tapped);

  private:
    void open();
    void close();
    void closeTheme();
    void armChatTap();
    void attach(const char* control, std::function<void(const QString& tapped)> fn);

    const ScreenLook& look_;
    platform::Display& display_;
    platform::NodeRef layout_;
    ViewSettings& prefs_;
    const Seating& seating_;
    ChatSwitch& chat_;
    ButtonTap onButton_;
    Report report_;
    platform::Node settings_;
    platform::Node theme_;
    platform::Subscriptions controls_;
    platform::Subscriptions themeButtons_;
    platform::Subscription chatToggle_;
};

}  // namespace table::view
