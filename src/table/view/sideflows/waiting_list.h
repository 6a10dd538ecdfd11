#pragma once
// A full Point table's waiting list: the join button puts the player on it, the server tells the place
// (0: not on it), and the leave button takes the player off at once. Taps go through the table's button
// handler, which makes model actions of them.

#include <QString>
#include <functional>

#include "platform/display_node.h"
#include "platform/signal.h"
#include "table/view/screen/panels.h"
#include "table/view/view_state.h"

namespace table::view {

class WaitingList {
  public:
    using Send = std::function<void(const QString& word, const QStringList& fields)>;
    using ButtonTap = std::function<void(const QString& name)>;
    WaitingList(platform::NodeRef layout, Panels& panels, RoundFlags& round, Send send,
                std::function<int()> tableId, ButtonTap onButton);

    // A full table seen without a seat: the button that fits the player's place.
    void offer();
    // The join and leave buttons' actions.
    void join();
    void leave();
    // WAITRANK: the player's place on the list.
    void rank(const QString& place);

  private:
    void showJoin(bool shown);
    void showLeave(bool shown);
    void showButton(const QString& name, platform::Subscription& tap, bool shown);

    platform::NodeRef layout_;
    Panels& panels_;
    RoundFlags& round_;
    Send send_;
    std::function<int()> tableId_;
    ButtonTap onButton_;
    platform::Subscription joinTap_;
    platform::Subscription leaveTap_;
};

}  // namespace table::view
