/*
 * Checks the settings panel and its theme panel, first through the plain functions that judge a
 * tapped name, then by taps on a ScreenRig. A tap reaches the item's listener before the closing
 * rule, so a control has to count as keeping the panel open or its own tap would shut it. Choices
 * live in the rig's ViewState, which is why a reopened panel can show them again.
 */
#include "table/view/screen/settings_panel.h"

#include <gtest/gtest.h>

#include "screen_rig.h"

namespace table::view {
namespace {

using testing::ScreenRig;
constexpr wire::Variant kAll[] = {wire::Variant::Point, wire::Variant::Deal, wire::Variant::Pool,
                                  wire::Variant::Tournament};

TEST(SettingsPanel, OnlyTheControlsAndBackgroundsOfBothPanelsKeepThemOpen) {
    struct Case {
        const char* tapped;
        bool point, tournament;
    } cases[] = {{"btn_settings", true, true},    {"btn_themeNew", true, true},
                 {"vibrateMC", true, true},       {"sound_btn", true, true},
                 {"soundButton", false, false},   {"bg1", true, true},
                 {"ChatOnOff", true, true},       {"AutoReloadOnOff", true, false},
                 {"themeBG", true, true},         {"theme_4", true, true},
                 {"theme_6", true, false},        {"theme_7", false, false},
                 {"settingsTitle", false, false}, {"", false, false}};
    for (const Case& c : cases) {
        EXPECT_EQ(keepsSettingsOpen(kPointLook, c.tapped), c.point) << c.tapped;
        EXPECT_EQ(keepsSettingsOpen(kTournamentLook, c.tapped), c.tournament) << c.tapped;
    }
    // Theme numbers run from 1 to the look's own limit: theme_5 is 5 at Point but nothing at a
    // tournament, whose buttons stop at 4. theme_12 must give nothing rather than a 1 or 2 read
    // from a single digit.
    EXPECT_EQ(themeOfButton(kPointLook, "theme_5"), 5);
    EXPECT_EQ(themeOfButton(kTournamentLook, "theme_5"), std::nullopt);
    EXPECT_EQ(themeOfButton(kPointLook, "theme_0"), std::nullopt);
    EXPECT_EQ(themeOfButton(kPointLook, "theme_12"), std::nullopt);
}

TEST(SettingsPanel, ANewTableShowsItsVariantsDefaults) {
    for (const wire::Variant v : kAll) {
        ScreenRig rig(v);
        ASSERT_TRUE(rig.tap("btn_settings"));
        ASSERT_TRUE(rig.settings->isOpen());
        EXPECT_EQ(rig.stateOf("soundButton"), 1);
        // State 1 is on and 2 is off, so vibration starts off at Point and on elsewhere.
        EXPECT_EQ(rig.stateOf("vibrateMC"), v == wire::Variant::Point ? 2 : 1) << static_cast<int>(v);
        if (v == wire::Variant::Point) {
            EXPECT_EQ(rig.stateOf("AutoReloadOnOff"), 2);
        }
        EXPECT_TRUE(rig.reports.isEmpty()) << rig.reports.join('\n').toStdString();
    }
}

TEST(SettingsPanel, VibrationOutlastsThePanelThatSwitchedIt) {
    ScreenRig rig(wire::Variant::Point);
    rig.tap("btn_settings");
    rig.tap("vibrateMC");
    EXPECT_TRUE(rig.state.settings.vibrate);
    rig.tap("btn_settings");
    EXPECT_FALSE(rig.settings->isOpen());
    // This tap opens the panel anew, and it has to take vibrate from the settings to show 1
    // instead of Point's starting 2.
    rig.tap("btn_settings");
    EXPECT_EQ(rig.stateOf("vibrateMC"), 1);
}

TEST(SettingsPanel, AChosenThemeShowsAtOnceAndKeepsBothPanelsOpen) {
    ScreenRig rig(wire::Variant::Point);
    rig.tap("btn_settings");
    rig.tap("btn_themeNew");
    ASSERT_TRUE(rig.settings->themeOpen());
    EXPECT_EQ(rig.stateOf("ThemeSelector"), 1);
    rig.tap("theme_5");
    EXPECT_EQ(rig.state.settings.ThemeNo, 5);
    EXPECT_EQ(rig.stateOf("tblBG"), 5);
    EXPECT_EQ(rig.stateOf("ThemeSelector"), 5);
    EXPECT_TRUE(rig.settings->isOpen());
    EXPECT_TRUE(rig.settings->themeOpen());
    // The settings button closes both at once.
    rig.tap("btn_settings");
    EXPECT_FALSE(rig.settings->isOpen());
    EXPECT_FALSE(rig.settings->themeOpen());
    // A closed theme panel leaves no node behind to be found.
    EXPECT_FALSE(rig.display.find("theme_Mc"));
}

TEST(SettingsPanel, ATapElsewhereClosesThePanelAndOneOnItsBackgroundDoesNot) {
    struct Case {
        const char* tapped;
        bool staysOpen;
    } cases[] = {{"bg1", true}, {"themeBG", true}, {"felt", false}};
    for (const Case& c : cases) {
        // A new rig per case, since a tap that closes the panels would leave the next case nothing
        // to keep open.
        ScreenRig rig(wire::Variant::Deal);
        rig.tap("btn_settings");
        rig.tap("btn_themeNew");
        // Without this check a missing node would leave the panels open and let the bg1 case pass
        // untested.
        ASSERT_TRUE(rig.tap(c.tapped)) << c.tapped;
        EXPECT_EQ(rig.settings->isOpen(), c.staysOpen) << c.tapped;
        EXPECT_EQ(rig.settings->themeOpen(), c.staysOpen) << c.tapped;
    }
}

TEST(SettingsPanel, TheSoundToggleReachesTheButtonsUnderItsInnerName) {
    ScreenRig rig(wire::Variant::Pool);
    rig.tap("btn_settings");
    rig.tap("sound_btn");
    EXPECT_EQ(rig.toController, QStringList{"sound_btn"});
    EXPECT_TRUE(rig.settings->isOpen());
}

TEST(SettingsPanel, AWatchersChatToggleDoesNotReact) {
    ScreenRig rig(wire::Variant::Deal);
    // Ban and block are lifted and no seat is taken, so being a watcher is what keeps the toggle
    // at 2, its off state.
    rig.allowChat();
    rig.tap("btn_settings");
    rig.tap("ChatOnOff");
    EXPECT_TRUE(rig.toController.isEmpty());
    EXPECT_FALSE(rig.state.settings.ChatFlag);
    EXPECT_EQ(rig.stateOf("ChatOnOff"), 2);
}

}  // namespace
}  // namespace table::view
