/*
 * Keeps the chat icon, the opener's tap and an optional settings toggle in step with the chat
 * setting. Each change of look goes through one helper, which also takes or drops the opener's
 * subscription, so the icon and the tap change together.
 */
#include "table/view/screen/chat_switch.h"

namespace table::view {
namespace {
constexpr int kOn = 1, kOff = 2;
}  // namespace

ChatSwitch::ChatSwitch(platform::NodeRef layout, ViewSettings& settings, const Seating& seating)
    : layout_(layout), settings_(settings), seating_(seating) {}

void ChatSwitch::look(platform::NodeRef toggle, bool on) {
    if (toggle) toggle.gotoAndStop(on ? kOn : kOff);
    layout_.child(QStringLiteral("ChatIcon")).gotoAndStop(on ? kOn : kOff);
    if (!on) {
        opener_.reset();
    } else if (!opener_) {
        // Subscribed once: a repeated switch-on keeps the subscription it has. The hook is tested
        // at the tap, so it may be set later than this.
        opener_ = layout_.child(QStringLiteral("open_chat")).onRelease([this](platform::PointerEvent&) {
            if (openChatBox) openChatBox();
        });
    }
}

void ChatSwitch::switchOff(platform::NodeRef toggle) {
    settings_.ChatFlag = false;
    look(toggle, false);
    if (closeChatBox) closeChatBox();
}

bool ChatSwitch::switchOn(platform::NodeRef toggle) {
    if (!allowed()) return false;
    settings_.ChatFlag = true;
    look(toggle, true);
    return true;
}

void ChatSwitch::enable() {
    settings_.ChatFlag = true;
    if (allowed()) look({}, true);
}

void ChatSwitch::rest() {
    look({}, false);
}

void ChatSwitch::show(platform::NodeRef toggle) {
    if (!settings_.ChatFlag)
        look(toggle, false);
    else if (allowed())
        look(toggle, true);
}

}  // namespace table::view
