/*
 * Marks seats as off line or away from the server's commands and runs the prompt that lets the
 * player come back. Seat fields pass through seatOf, which throws before anything is marked for a
 * bad one. An away report reaches markAway, which opens the prompt when the seat equals
 * MyNewSeatId, the number watcherSeat may have changed. The prompt closes by the player's tap,
 * which tells the server, or by forgetAway, which does not.
 */
#include "table/view/sideflows/presence.h"

#include <stdexcept>

#include "platform/json.h"

namespace table::view {
namespace {
constexpr int kOnLine = 1, kOffLine = 2;
constexpr int kPromptClosed = 1, kPromptOpen = 2;
const QString kAway = QStringLiteral("AWAY");
}  // namespace

Presence::Presence(platform::NodeRef layout, Seats& seats, ViewState& state, Hooks hooks, Report report)
    : layout_(layout), seats_(seats), st_(state), hooks_(std::move(hooks)), report_(std::move(report)) {}

// A missing field arrives as an empty string and fails like any other that names no seat, so
// callers need no check of their own.
int Presence::seatOf(const QString& field) const {
    const auto seat = seatNamed(platform::readNumber(field));
    if (!seat) throw std::out_of_range("no seat of the table: " + field.toStdString());
    return *seat;
}

void Presence::disconnected(const QStringList& f) {
    seats_.seat(seatOf(f.value(1))).child(QStringLiteral("Disconnected_mc")).gotoAndStop(kOffLine);
}

void Presence::connected(const QStringList& f, bool refetchAvatars) {
    seats_.seat(seatOf(f.value(1))).child(QStringLiteral("Disconnected_mc")).gotoAndStop(kOnLine);
    if (!refetchAvatars) return;
    // The flags are cleared before the hook runs, so no seat still counts as having its avatar
    // when the fetch starts.
    st_.seating.showAvtar.fill(false);
    if (hooks_.refetchAvatars) hooks_.refetchAvatars();
}

void Presence::watcherSeat(std::optional<int> seat) {
    if (seat && *seat > 0) st_.seating.MyNewSeatId = *seat;
}

// The command replaces the whole list: old marks are wiped first, then the seats from item 1 on
// are marked. If a later field is bad, the seats before it stay marked.
void Presence::away(const QStringList& f) {
    away_.clear();
    for (int n = 1; n <= kSeats; ++n)
        if (seats_.stateOf(n) != SeatState::Hidden)
            seats_.seat(n).child(QStringLiteral("away_txt")).setText({});
    // Seats are marked in the server's order; one that names no seat stops the marking there.
    for (qsizetype i = 1; i < f.size(); ++i)
        markAway(seatOf(f.at(i)));
}

void Presence::markAway(int seat) {
    away_.push_back(seat);
    seats_.seat(seat).child(QStringLiteral("away_txt")).setText(kAway);
    if (seat != st_.seating.MyNewSeatId) return;
    layout_.child(QStringLiteral("iamback_mc")).gotoAndStop(kPromptOpen);
    for (const char* drop : {"scorepanel/btnDropGame", "scorepanel/btnDropGameShadow"})
        if (platform::NodeRef button = layout_.child(QString::fromLatin1(drop))) button.setVisible(false);
    // A live subscription is kept, so a second report of the own seat does not wire the tap twice.
    // RestoreIamBack and forgetAway drop it, and the next report wires it anew.
    if (!iamBack_)
        iamBack_ = layout_.child(QStringLiteral("iamback_btn")).onRelease([this](platform::PointerEvent&) {
            RestoreIamBack();
        });
}

// The reply goes out before the prompt closes, and offerDrop comes last to bring back the drop
// button markAway hid. The seat's away text stays until the server's answer reaches back().
void Presence::RestoreIamBack() {
    guardedStep(report_, "ERRORLOG :RestoreIamBack", [this] {
        platform::NodeRef prompt = layout_.child(QStringLiteral("iamback_mc"));
        if (prompt.state() != kPromptOpen) return;
        hooks_.send(QStringLiteral("IAMBACK"), {st_.facts.MyUserName});
        iamBack_.reset();
        prompt.gotoAndStop(kPromptClosed);
        if (hooks_.offerDrop) hooks_.offerDrop();
    });
}

void Presence::back(const QStringList& f) {
    const int seat = seatOf(f.value(1));
    if (seats_.stateOf(seat) != SeatState::Hidden)
        seats_.seat(seat).child(QStringLiteral("away_txt")).setText({});
}

void Presence::forgetAway() {
    iamBack_.reset();
    layout_.child(QStringLiteral("iamback_mc")).gotoAndStop(kPromptClosed);
    away_.clear();
}

// Read from the prompt's own state, so there is no separate flag to keep in step.
bool Presence::promptOpen() const {
    return layout_.child(QStringLiteral("iamback_mc")).state() == kPromptOpen;
}

}  // namespace table::view
