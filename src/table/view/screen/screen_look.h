#pragma once
// What tells the four tables' screen panels apart: the panels' assets, the themes on offer, which
// toggles the settings panel holds and how the handlers name themselves in an error report.

#include "link/variant.h"

namespace table::view {

struct ScreenLook {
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
    // Settings a new table starts with.
    bool chatOnAtStart;
    bool vibrateAtStart;
    // Report labels of the settings panel's two handlers.
    const char* openSettingsReport;
    const char* checkOptionsReport;
};

inline constexpr ScreenLook kPointLook{"SettingsMC1",
                                       "theme1",
                                       "info_class1",
                                       6,
                                       true,
                                       true,
                                       true,
                                       true,
                                       true,
                                       false,
                                       false,
                                       false,
                                       "ERRORLOG :OpenSettings()",
                                       "ERRORLOG :CheckOptionsState()"};
inline constexpr ScreenLook kDealLook{"SettingsMC2",
                                      "theme2",
                                      "info_class2",
                                      6,
                                      true,
                                      false,
                                      false,
                                      false,
                                      true,
                                      false,
                                      false,
                                      true,
                                      "ERRORLOG: OpenSettings()",
                                      "ERRORLOG: CheckOptionsState()"};
inline constexpr ScreenLook kPoolLook{"SettingsMC3",
                                      "theme3",
                                      "info_class3",
                                      6,
                                      true,
                                      false,
                                      false,
                                      false,
                                      true,
                                      true,
                                      false,
                                      true,
                                      "ERRORLOG: OpenSettings()",
                                      "ERRORLOG: CheckOptionsState()"};
inline constexpr ScreenLook kTournamentLook{"SettingsMC4",
                                            "theme",
                                            "info_class",
                                            4,
                                            false,
                                            false,
                                            false,
                                            false,
                                            false,
                                            false,
                                            true,
                                            true,
                                            "ERRORLOG: OpenSettings()",
                                            "ERRORLOG: CheckOptionsState()"};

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
