/*
 * Runs the controls at the table's edge: the screen-size switch, the last-game tick box, the icons
 * for score board, last hand and open cards, and the log text. Enabling shows a control's nodes
 * and arms its taps, which go out through the hooks. The score board and last-hand taps share one
 * subscription set, emptied before each arming; the open-cards tap has its own.
 */
#include "table/view/screen/edge_controls.h"

namespace table::view {
namespace {

constexpr int kNormal = 1, kMaximised = 2;
constexpr int kUnticked = 1, kTicked = 2;
constexpr int kExplanationStart = 2;

}  // namespace

EdgeControls::EdgeControls(const ScreenLook& look, platform::Display& display, platform::NodeRef layout,
                           ChatSwitch& chat, Hooks hooks)
    : look_(look), display_(display), layout_(layout), chat_(chat), hooks_(std::move(hooks)) {}

void EdgeControls::MaxMinScreen() {
    platform::NodeRef icon = layout_.child(QStringLiteral("resize_icon"));
    switch (look_.screenSwitch) {
        case ScreenLook::ScreenSwitch::Nothing:
            return;
        case ScreenLook::ScreenSwitch::MarksIcon:
            // The display isn't touched here, so the state lives in this flag alone and the icon
            // follows it.
            maxWindow_ = !maxWindow_;
            icon.gotoAndStop(maxWindow_ ? kMaximised : kNormal);
            return;
        case ScreenLook::ScreenSwitch::SwitchesDisplay: {
            // Asks the display rather than a stored flag, so the switch starts from the mode the
            // display reports, even if something else changed it.
            const bool toFull = !display_.fullScreen();
            display_.setFullScreen(toFull);
            icon.gotoAndStop(toFull ? kMaximised : kNormal);
            return;
        }
    }
}

void EdgeControls::lastGameInfo(const QString& clicked) {
    if (clicked == QLatin1String("lastGameInfo")) {
        layout_.child(QStringLiteral("lastHandMsg")).gotoAndPlay(kExplanationStart);
    } else if (clicked == QLatin1String("LastGameCheckBox")) {
        platform::NodeRef box = layout_.child(QStringLiteral("LastGameCheckBox"));
        // The box's frame is the only record of the choice: a tap on frame 1 moves it to 2, the
        // next one back to 1.
        box.gotoAndStop(box.state() == kTicked ? kUnticked : kTicked);
    }
}

bool EdgeControls::leavesAfterThisHand() const {
    return layout_.child(QStringLiteral("LastGameCheckBox")).state() == kTicked;
}

void EdgeControls::enableIcons() {
    chat_.enable();
    for (const char* icon : {"ScoreBoardIcon", "LastHandHistoryIcon"})
        layout_.child(QString::fromLatin1(icon)).setVisible(true);
    showOpenCards();
    // Arming adds to the set, so without this a second call would leave two listeners on each
    // button.
    icons_.clear();
    armLastHand();
    armScoreBoard();
    if (hooks_.armChatToggle) hooks_.armChatToggle();
}

void EdgeControls::enableScoreBoardIcon() {
    layout_.child(QStringLiteral("ScoreboardMC")).setVisible(true);
    showOpenCards();
    // Also drops a last-hand tap armed before; only the score board's is armed again.
    icons_.clear();
    armScoreBoard();
}

void EdgeControls::enableLastHandIcon() {
    layout_.child(QStringLiteral("LastHandHistoryMC")).setVisible(true);
    chat_.enable();
    icons_.clear();
    armLastHand();
}

void EdgeControls::showOpenCards() {
    layout_.child(QStringLiteral("open_cards")).setVisible(true);
    armOpenCards();
}

void EdgeControls::armOpenCards() {
    // Clearing the icon set leaves this subscription alive, hence the guard against arming it
    // twice.
    if (!openCards_)
        openCards_ = layout_.child(QStringLiteral("open_cards")).onRelease([this](platform::PointerEvent&) {
            if (hooks_.openCardList) hooks_.openCardList();
        });
}

void EdgeControls::armLastHand() {
    icons_ += layout_.child(QStringLiteral("LastHand_btn")).onRelease([this](platform::PointerEvent&) {
        hooks_.button(QStringLiteral("LastHand_btn"));
    });
}

void EdgeControls::armScoreBoard() {
    icons_ += layout_.child(QStringLiteral("Scoreboard_btn")).onRelease([this](platform::PointerEvent&) {
        if (hooks_.showScoreBoard) hooks_.showScoreBoard();
    });
}

void EdgeControls::disarmIcons() {
    // Ends the taps only; the icons stay visible.
    icons_.clear();
    disarmOpenCards();
}

void EdgeControls::clearAllLog() {
    layout_.child(QStringLiteral("Log_info")).child(QStringLiteral("Log_txt")).setText({});
}

}  // namespace table::view
