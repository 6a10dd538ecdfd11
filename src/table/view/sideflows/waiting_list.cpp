/*
 * Sends the requests to join and leave a table's waiting list and switches the two buttons by the
 * player's rank. A join changes nothing on screen until rank brings the place, while a leave
 * resets the message, buttons and rank at once. Taps go out by button name through onButton_, not
 * straight to join or leave.
 */
#include "table/view/sideflows/waiting_list.h"

#include "platform/json.h"

namespace table::view {
namespace {
const QString kJoin = QStringLiteral("btnjoinwtngList");
const QString kLeave = QStringLiteral("btnUNjoinwtngList");
}  // namespace

WaitingList::WaitingList(platform::NodeRef layout, Panels& panels, RoundFlags& round, Send send,
                         std::function<int()> tableId, ButtonTap onButton)
    : layout_(layout),
      panels_(panels),
      round_(round),
      send_(std::move(send)),
      tableId_(std::move(tableId)),
      onButton_(std::move(onButton)) {}

void WaitingList::offer() {
    if (round_.waitRank == 0)
        showJoin(true);
    else
        showLeave(true);
}

void WaitingList::join() {
    // The buttons stay as they are until the server tells the place.
    send_(QStringLiteral("JOINWAIT"), {QString::number(tableId_())});
}

void WaitingList::leave() {
    send_(QStringLiteral("UNJOINWAIT"), {QString::number(tableId_())});
    panels_.show(MsgState::None);
    showJoin(true);
    showLeave(false);
    // Keeps a later offer in step with the buttons, since a rank of 0 makes it show the join
    // button.
    round_.waitRank = 0;
}

void WaitingList::rank(const QString& place) {
    panels_.show(MsgState::WaitRank);
    panels_.setMessageText("waitingno_txt", place);
    // A place that is no number is stored as kUnset. "0" shows the join button; "3" hides it and
    // shows the leave button.
    round_.waitRank = platform::readNumber(place).value_or(kUnset);
    if (round_.waitRank == 0) {
        // The leave button keeps its state.
        showJoin(true);
    } else {
        showJoin(false);
        showLeave(true);
    }
}

void WaitingList::showJoin(bool shown) {
    showButton(kJoin, joinTap_, shown);
}

void WaitingList::showLeave(bool shown) {
    showButton(kLeave, leaveTap_, shown);
}

// A shown button takes taps, once; a hidden one takes none.
void WaitingList::showButton(const QString& name, platform::Subscription& tap, bool shown) {
    // Showing a button that is already shown keeps its subscription, so one tap is not passed on
    // twice.
    layout_.child(name).setVisible(shown);
    if (!shown)
        tap.reset();
    else if (!tap)
        tap = layout_.child(name).onRelease([this, name](platform::PointerEvent&) { onButton_(name); });
}

}  // namespace table::view
