#pragma once
// The table's chat setting as the screen shows it: the chat icon, its opener's tap, and a toggle of the
// settings panel when one is open. The chat box itself belongs to the chat; it is reached by two hooks.

#include <functional>

#include "platform/display_node.h"
#include "platform/signal.h"
#include "table/view/view_state.h"

namespace table::view {

class ChatSwitch {
  public:
    ChatSwitch(platform::NodeRef layout, ViewSettings& settings, const Seating& seating);

    // The chat's own work: opening the box on a tap of the opener, and closing an open box.
    std::function<void()> openChatBox;
    std::function<void()> closeChatBox;

    bool allowed() const { return settings_.chatAllowed(seating_.Watcher); }
    // Switches chat off: icon and `toggle` (if any) off, the opener dead, an open box closed.
    void switchOff(platform::NodeRef toggle);
    // Switches chat on when it is allowed; otherwise changes nothing. True if it switched.
    bool switchOn(platform::NodeRef toggle);
    // Chat is on from now; the icon shows it and the opener works once chat is allowed.
    void enable();
    // Between hands: the icon off and the opener dead, the setting kept for the next set-up to show.
    void rest();
    // Shows the setting on the icon and on `toggle`, leaving both alone while chat is on but not allowed.
    void show(platform::NodeRef toggle);

  private:
    void look(platform::NodeRef toggle, bool on);

    platform::NodeRef layout_;
    ViewSettings& settings_;
    const Seating& seating_;
    platform::Subscription opener_;
};

}  // namespace table::view
