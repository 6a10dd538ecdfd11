#pragma once
// The table chat: the chat box that opens from the chat button, the lines everybody at the table sends
// (the server relays each one back, the player's own too), the server's rules on who may chat, and at
// Deal tables a bubble with the latest line beside its sender's seat.

#include <QPointF>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

#include "platform/display.h"
#include "platform/input_field.h"
#include "platform/signal.h"
#include "table/view/screen/chat_switch.h"
#include "table/view/screen/guarded_step.h"
#include "table/view/seats/seats.h"
#include "table/view/view_state.h"

namespace table::view {

// A line as the table shows it: characters that would break a line or steer the text show as blanks,
// so that no line can pass for another player's, and the stand-ins for "|" and "!" as those two.
QString shownChatText(const QString& text);
// Where the chat bubble of a `bubble`-sized box stands (its top-left corner) for a line from the seat
// whose avatar's centre is `seat`: beside the player's own seat, above or below another's, always
// whole on the table.
QPointF bubblePlace(QPointF seat, bool own, QSizeF bubble);
// A typed line as it may go to the server: without control characters, and "|" and "!", which the
// wire cannot carry inside a field, as look-alike letters.
QString sendableChatText(const QString& text);

class ChatBox {
  public:
    struct Hooks {
        std::function<void(const QString& word, const QStringList& fields)> send;
        std::function<int()> tableId;
        // The open settings panel's chat toggle, or none.
        std::function<platform::NodeRef()> settingsToggle;
        // True where the table can send nothing any more, once it has put why in front of the player.
        std::function<bool()> refusedAtClosedTable;
    };
    // `face` picks the box's look (1 Point, 2 Deal, 3 Pool); `bubbles`: each line also shows in a bubble
    // at its sender's seat.
    ChatBox(int face, bool bubbles, platform::Display& display, platform::NodeRef layout, ChatSwitch& chat,
            Seats& seats, ViewState& state, Hooks hooks, Report report);
    ~ChatBox();

    // The chat button: opens the box, or closes an open one.
    void OpenChatBoxFun();
    void CloseChatBoxFun();
    void SendChatFun();
    bool isOpen() const { return chatBoxFlag_; }
    // The table has come to the front: an open box's field takes the focus.
    void takeFocus();
    // After a set-up: a box left open across the reset closes once chat is no longer on.
    void followSwitch();
    // A line from the server: the sender's name and the text.
    void received(const QStringList& fields);
    // The server's chat rules: room chat blocked, watchers allowed, this player banned.
    void chatSettings(const QStringList& fields);
    const QStringList& history() const { return lines_; }
    platform::NodeRef box() const { return box_; }

  private:
    void showBubble(const QString& nick, const QString& text);
    void hideBubble();
    // Takes the box off the table, with the focus out of its field.
    void shut();
    // The seat whose plate shows `nick`, or 0.
    int seatShowing(const QString& nick) const;

    bool bubbles_;
    platform::NodeRef layout_;
    ChatSwitch& chat_;
    Seats& seats_;
    ViewState& st_;
    Hooks hooks_;
    Report report_;
    platform::Node box_;
    std::unique_ptr<platform::TextField> field_;
    platform::Subscriptions wired_;
    bool chatBoxFlag_ = false;
    QStringList lines_;
};

}  // namespace table::view
