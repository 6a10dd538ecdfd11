/*
 * Opens, draws and closes the settings and theme panels and turns taps on them into changes of the
 * shared settings. Opening creates the panel, attaches its listeners and then copies the stored
 * settings onto the toggles. Vibration and theme are handled here, while sound, chat and
 * auto-reload taps go out through onButton_. Closing drops listeners and nodes but leaves the
 * settings, so the next opening shows them again.
 */
#include "table/view/screen/settings_panel.h"

namespace table::view {
namespace {

constexpr int kOn = 1, kOff = 2;
const QString kThemePrefix = QStringLiteral("theme_");

int onOff(bool on) {
    return on ? kOn : kOff;
}

}  // namespace

// Exactly one digit may follow the prefix. On a table with four themes "theme_4" gives 4,
// "theme_5" is out of range and "theme_12" fails on its length; a last character that is no digit
// gives -1 and fails the lower bound.
std::optional<int> themeOfButton(const ScreenLook& look, const QString& name) {
    if (!name.startsWith(kThemePrefix) || name.size() != kThemePrefix.size() + 1) return std::nullopt;
    const int n = name.back().digitValue();
    if (n < 1 || n > look.themes) return std::nullopt;
    return n;
}

bool keepsSettingsOpen(const ScreenLook& look, const QString& tapped) {
    static const char* const kept[] = {"btn_settings", "btn_themeNew", "vibrateMC", "sound_btn",
                                       "bg1",          "ChatOnOff",    "themeBG"};
    for (const char* k : kept)
        if (tapped == QLatin1String(k)) return true;
    if (look.hasAutoReload && tapped == QLatin1String("AutoReloadOnOff")) return true;
    return themeOfButton(look, tapped).has_value();
}

SettingsPanel::SettingsPanel(const ScreenLook& look, platform::Display& display, platform::NodeRef layout,
                             ViewSettings& settings, const Seating& seating, ChatSwitch& chat,
                             ButtonTap onButton, Report report)
    : look_(look),
      display_(display),
      layout_(layout),
      prefs_(settings),
      seating_(seating),
      chat_(chat),
      onButton_(std::move(onButton)),
      report_(std::move(report)) {}

platform::NodeRef SettingsPanel::control(const QString& name) const {
    return settings_.valid() ? settings_.child(name) : platform::NodeRef{};
}

// Needs settings_ to exist. The subscriptions gather in controls_ and last until close() clears
// them.
void SettingsPanel::attach(const char* control, std::function<void(const QString&)> fn) {
    controls_ += settings_.child(QString::fromLatin1(control))
                     .onRelease([fn = std::move(fn)](platform::PointerEvent& e) { fn(e.name); });
}

void SettingsPanel::OpenSettings() {
    guardedStep(report_, look_.openSettingsReport, [this] { isOpen() ? close() : open(); });
}

void SettingsPanel::open() {
    settings_ = display_.create(QString::fromLatin1(look_.settingsAsset), QStringLiteral("settings_mc"));
    settings_.gotoAndStop(look_.faceState);
    layout_.addChild(settings_);
    if (look_.hasAutoReload) settings_.child(QStringLiteral("AutoReloadOnOff")).gotoAndStop(kOff);
    attach("soundButton", onButton_);
    if (look_.hasAutoReload) attach("AutoReloadOnOff", onButton_);
    // A watcher's chat toggle is drawn but takes no tap until armChatToggle() attaches one.
    if (look_.hasChatToggle && !seating_.Watcher) armChatTap();
    attach("vibrateMC", [this](const QString&) { setVibrateOnOff(); });
    attach("btn_themeNew", [this](const QString&) { OpenTheme(); });
    // Comes last so that the stored values replace the states the new panel was drawn with, the
    // auto-reload switch's off included.
    CheckOptionsState();
}

void SettingsPanel::armChatTap() {
    // Both open() and armChatToggle() may ask for this listener; one already held is kept.
    if (!chatToggle_)
        chatToggle_ =
            settings_.child(QStringLiteral("ChatOnOff")).onRelease([this](platform::PointerEvent& e) {
                onButton_(e.name);
            });
}

void SettingsPanel::armChatToggle() {
    if (!isOpen() || !look_.hasChatToggle) return;
    settings_.child(QStringLiteral("ChatOnOff")).gotoAndStop(kOn);
    armChatTap();
}

void SettingsPanel::showSound() {
    control(QStringLiteral("soundButton")).gotoAndStop(onOff(prefs_.SoundFlag));
}

void SettingsPanel::close() {
    closeTheme();
    // Without this reset the next open() would find the subscription still held and leave the new
    // panel's chat toggle without a listener.
    chatToggle_.reset();
    controls_.clear();
    settings_.reset();
}

void SettingsPanel::closeTheme() {
    themeButtons_.clear();
    theme_.reset();
}

void SettingsPanel::CheckOptionsState() {
    guardedStep(report_, look_.checkOptionsReport, [this] {
        if (look_.hasChatToggle) chat_.show(control(QStringLiteral("ChatOnOff")));
        showSound();
        control(QStringLiteral("vibrateMC")).gotoAndStop(onOff(prefs_.vibrate));
        if (look_.hasAutoReload)
            control(QStringLiteral("AutoReloadOnOff")).gotoAndStop(onOff(prefs_.ReloadFlag));
    });
}

void SettingsPanel::setVibrateOnOff() {
    guardedStep(report_, "ERRORLOG: setVibrateOnOff()", [this] {
        // The layout's own vibration button works with the panel closed; both show the flag.
        prefs_.vibrate = !prefs_.vibrate;
        if (platform::NodeRef toggle = control(QStringLiteral("vibrateMC")))
            toggle.gotoAndStop(onOff(prefs_.vibrate));
        if (platform::NodeRef button = layout_.child(QStringLiteral("vibrateBtn")))
            button.gotoAndStop(onOff(prefs_.vibrate));
    });
}

void SettingsPanel::OpenTheme() {
    guardedStep(report_, "ERRORLOG :OpenTheme()", [this] {
        // Closing releases the theme buttons' listeners only; the one running now belongs to the
        // settings panel and stays in controls_.
        if (themeOpen()) return closeTheme();
        theme_ = display_.create(QString::fromLatin1(look_.themeAsset), QStringLiteral("theme_Mc"));
        theme_.gotoAndStop(look_.faceState);
        layout_.addChild(theme_);
        theme_.child(QStringLiteral("ThemeSelector")).gotoAndStop(prefs_.ThemeNo);
        for (int n = 1; n <= look_.themes; ++n)
            themeButtons_ +=
                theme_.child(kThemePrefix + QString::number(n)).onRelease([this, n](platform::PointerEvent&) {
                    SelectedTheme(kThemePrefix + QString::number(n));
                });
    });
}

void SettingsPanel::SelectedTheme(const QString& buttonName) {
    guardedStep(report_, "ERRORLOG :SelectedTheme()", [this, &buttonName] {
        const auto theme = themeOfButton(look_, buttonName);
        // Thrown before anything is written, so an unknown name leaves the stored theme, the table
        // background and the selector as they were.
        if (!theme) throw std::invalid_argument("no theme of this table");
        prefs_.ThemeNo = *theme;
        layout_.child(QStringLiteral("tblBG")).gotoAndStop(*theme);
        if (themeOpen()) theme_.child(QStringLiteral("ThemeSelector")).gotoAndStop(*theme);
    });
}

// The settings button has to be among the kept names: its own listener has just opened the panel
// when this runs, and the same tap would close it again.
void SettingsPanel::onUp(const QString& tapped) {
    if (isOpen() && !keepsSettingsOpen(look_, tapped)) close();
}

}  // namespace table::view
