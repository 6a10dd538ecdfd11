#pragma once
// Small controls at the edges of the table screen: the full-screen switch, the Point table's
// leave-after-this-hand box, the Deal table's icons once the player is in a hand, and the log panel's
// clear button.

#include <QString>
#include <functional>

#include "platform/display.h"
#include "platform/signal.h"
#include "table/view/screen/chat_switch.h"
#include "table/view/screen/screen_look.h"

namespace table::view {

class EdgeControls {
  public:
    struct Hooks {
        // The table's buttons, the score board, the discarded-cards list and the open settings panel.
        std::function<void(const QString& name)> button;
        std::function<void()> showScoreBoard;
        std::function<void()> openCardList;
        std::function<void()> armChatToggle;
    };
    EdgeControls(const ScreenLook& look, platform::Display& display, platform::NodeRef layout,
                 ChatSwitch& chat, Hooks hooks);

    // The full-screen switch: the Tab key, and at Pool tables the resize icon.
    void MaxMinScreen();
    bool MaxWindowFlag() const { return maxWindow_; }
    // A click on the leave-after-this-hand box (the item named `clicked`) or its explanation button.
    void lastGameInfo(const QString& clicked);
    // The box is ticked: the player leaves once this hand's result has been shown.
    bool leavesAfterThisHand() const;
    // Deal: chat, the score board, the last hand and the discards become available in a hand.
    void enableIcons();
    // Tournament: the discards icon and the score board's icon show, and each opens its list on a tap.
    void enableScoreBoardIcon();
    // Pool: the last hand's icon shows and opens the last hand on a tap; chat comes on where allowed.
    void enableLastHandIcon();
    // The settings panel, if open, shows the chat switch on and takes its taps.
    void armChatToggle() {
        if (chat_.allowed() && hooks_.armChatToggle) hooks_.armChatToggle();
    }
    // The table is cleared: those icons take no taps until a hand enables them again.
    void disarmIcons();
    // The discards icon alone: shown and armed (Pool, at each next-hand countdown), or deaf to taps.
    void showOpenCards();
    // Hooks the discards icon without showing it, unless it is hooked already.
    void armOpenCards();
    void disarmOpenCards() { openCards_.reset(); }
    void clearAllLog();

  private:
    // The icons' taps, kept in `icons_` until the next enabling or the teardown.
    void armLastHand();
    void armScoreBoard();

    const ScreenLook& look_;
    platform::Display& display_;
    platform::NodeRef layout_;
    ChatSwitch& chat_;
    Hooks hooks_;
    bool maxWindow_ = false;
    platform::Subscriptions icons_;
    platform::Subscription openCards_;
};

}  // namespace table::view
