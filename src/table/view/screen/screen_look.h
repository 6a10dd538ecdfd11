#pragma once
// What tells the four tables' screen panels apart: the panels' assets, the themes on offer, which
// toggles the settings panel holds and how the handlers name themselves in an error report.

#include "link/variant.h"

namespace table::view {

struct ScreenLook {
    // The state in which the panels show this variant's own parts and wording.
    int faceState;
    const char* settingsAsset;
    const char* themeAsset;
    const char* infoAsset;
    // Theme buttons "theme_1" up to this one.
    int themes;
    // The settings panel holds a chat toggle (Tournament tables have no chat).
    bool hasChatToggle;
    // Point tables reload table chips by themselves when asked to.
    bool hasAutoReload;
    // Point tables ask for the balance before a seat request, to weigh it against the table minimum.
    bool seatTapAsksCredit;
    // The information panel opens for a tap on its icon alone (Point) rather than once the details are in.
    bool infoOpensOnIconOnly;
    // Tournament tables show their information at once; the others wait for the table details.
    bool infoWaitsForDetails;
    // Pool tables fetch every avatar again after the player leaves a seat.
    bool leaveForgetsAvatars;
    // Pool tables put the occupied seats back home when they hide the free ones; Deal tables leave them.
    bool disablingSeatsSendsHome;
    // Deal and Pool tables fetch every avatar again once all seats have been opened after a lost link.
    bool openingAllSeatsRefetchesAvatars;
    // What the full-screen switch does.
    enum class ScreenSwitch { MarksIcon, SwitchesDisplay, Nothing } screenSwitch;
    // Settings a new table starts with.
    bool chatOnAtStart;
    bool vibrateAtStart;
    // Report labels of the settings panel's two handlers.
    const char* openSettingsReport;
    const char* checkOptionsReport;
};

inline constexpr ScreenLook kPointLook{.faceState = 1,
                                       .settingsAsset = "SettingsMC",
                                       .themeAsset = "theme",
                                       .infoAsset = "info_class",
                                       .themes = 6,
                                       .hasChatToggle = true,
                                       .hasAutoReload = true,
                                       .seatTapAsksCredit = true,
                                       .infoOpensOnIconOnly = true,
                                       .infoWaitsForDetails = true,
                                       .leaveForgetsAvatars = false,
                                       .disablingSeatsSendsHome = false,
                                       .openingAllSeatsRefetchesAvatars = false,
                                       .screenSwitch = ScreenLook::ScreenSwitch::MarksIcon,
                                       .chatOnAtStart = false,
                                       .vibrateAtStart = false,
                                       .openSettingsReport = "ERRORLOG :OpenSettings()",
                                       .checkOptionsReport = "ERRORLOG :CheckOptionsState()"};
inline constexpr ScreenLook kDealLook{.faceState = 2,
                                      .settingsAsset = "SettingsMC",
                                      .themeAsset = "theme",
                                      .infoAsset = "info_class",
                                      .themes = 6,
                                      .hasChatToggle = true,
                                      .hasAutoReload = false,
                                      .seatTapAsksCredit = false,
                                      .infoOpensOnIconOnly = false,
                                      .infoWaitsForDetails = true,
                                      .leaveForgetsAvatars = false,
                                      .disablingSeatsSendsHome = false,
                                      .openingAllSeatsRefetchesAvatars = true,
                                      .screenSwitch = ScreenLook::ScreenSwitch::SwitchesDisplay,
                                      .chatOnAtStart = false,
                                      .vibrateAtStart = true,
                                      .openSettingsReport = "ERRORLOG: OpenSettings()",
                                      .checkOptionsReport = "ERRORLOG: CheckOptionsState()"};
inline constexpr ScreenLook kPoolLook{.faceState = 3,
                                      .settingsAsset = "SettingsMC",
                                      .themeAsset = "theme",
                                      .infoAsset = "info_class",
                                      .themes = 6,
                                      .hasChatToggle = true,
                                      .hasAutoReload = false,
                                      .seatTapAsksCredit = false,
                                      .infoOpensOnIconOnly = false,
                                      .infoWaitsForDetails = true,
                                      .leaveForgetsAvatars = true,
                                      .disablingSeatsSendsHome = true,
                                      .openingAllSeatsRefetchesAvatars = true,
                                      .screenSwitch = ScreenLook::ScreenSwitch::SwitchesDisplay,
                                      .chatOnAtStart = false,
                                      .vibrateAtStart = true,
                                      .openSettingsReport = "ERRORLOG: OpenSettings()",
                                      .checkOptionsReport = "ERRORLOG: CheckOptionsState()"};
inline constexpr ScreenLook kTournamentLook{.faceState = 4,
                                            .settingsAsset = "SettingsMC",
                                            .themeAsset = "theme",
                                            .infoAsset = "info_class",
                                            .themes = 4,
                                            .hasChatToggle = false,
                                            .hasAutoReload = false,
                                            .seatTapAsksCredit = false,
                                            .infoOpensOnIconOnly = false,
                                            .infoWaitsForDetails = false,
                                            .leaveForgetsAvatars = false,
                                            .disablingSeatsSendsHome = false,
                                            .openingAllSeatsRefetchesAvatars = false,
                                            .screenSwitch = ScreenLook::ScreenSwitch::Nothing,
                                            .chatOnAtStart = true,
                                            .vibrateAtStart = true,
                                            .openSettingsReport = "ERRORLOG: OpenSettings()",
                                            .checkOptionsReport = "ERRORLOG: CheckOptionsState()"};

inline constexpr const ScreenLook& screenLookOf(wire::Variant v) {
    switch (v) {
        case wire::Variant::Point:
            return kPointLook;
        case wire::Variant::Deal:
            return kDealLook;
        case wire::Variant::Pool:
            return kPoolLook;
        case wire::Variant::Tournament:
            break;
    }
    return kTournamentLook;
}

}  // namespace table::view
