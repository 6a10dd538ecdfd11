/*
 * Sorts button taps by name and passes them to the controller, adding the work some tables need
 * before or after it. Seat names are checked first, and a malformed one goes nowhere. The chat and
 * auto-reload switches change after the controller has had the tap. Auto-reload and the add-chips
 * offer exclude each other: turning one on withdraws the other.
 */
#include "table/view/screen/table_buttons.h"

namespace table::view {
namespace {

constexpr int kOn = 1, kOff = 2;
const QString kSeatPrefix = QStringLiteral("SeatNo_");

}  // namespace

// "SeatNo_3" gives seat 3. "SeatNo_0" and "SeatNo_12" start like a seat but name none, so they are
// dropped and not handed to the controller as ordinary buttons.
ButtonRoute routeOf(const QString& name) {
    if (!name.startsWith(kSeatPrefix)) return {ButtonRoute::Controller};
    const int n = name.size() == kSeatPrefix.size() + 1 ? name.back().digitValue() : -1;
    if (n < 1 || n > kSeats) return {ButtonRoute::Dropped};
    return {ButtonRoute::Seat, n};
}

TableButtons::TableButtons(const ScreenLook& look, platform::NodeRef layout, ViewState& state,
                           ChatSwitch& chat, Wiring wiring, Report report)
    : look_(look),
      layout_(layout),
      st_(state),
      chat_(chat),
      wiring_(std::move(wiring)),
      report_(std::move(report)) {}

void TableButtons::buttonClickHandler(const QString& name) {
    guardedStep(report_, "ERRORLOG :buttonClickHandler", [this, &name] {
        const ButtonRoute route = routeOf(name);
        if (route.kind == ButtonRoute::Dropped) return;
        // The balance answer comes before the seat is granted, so it can be weighed against the minimum.
        if (route.kind == ButtonRoute::Seat && look_.seatTapAsksCredit)
            wiring_.send(QStringLiteral("CREDITINFO"), {});
        if (look_.leaveForgetsAvatars && name == QLatin1String("leavetableYes"))
            st_.seating.showAvtar.fill(false);
        wiring_.controller(name);
        if (look_.hasChatToggle && name == QLatin1String("ChatOnOff")) chatToggle();
        if (look_.hasAutoReload && name == QLatin1String("AutoReloadOnOff")) autoReloadToggle();
    });
}

void TableButtons::chatToggle() {
    platform::NodeRef toggle = wiring_.settingsControl(QStringLiteral("ChatOnOff"));
    // The state on display decides the direction, so the toggle has to show the current chat
    // setting before the tap.
    if (toggle.state() == kOn)
        chat_.switchOff(toggle);
    else
        chat_.switchOn(toggle);
}

// Needs a seat. From state 2 (off) a tap sets ReloadFlag, hides the add-chips control, shows state
// 1 and sends "Y"; the next tap undoes this and sends "N".
void TableButtons::autoReloadToggle() {
    if (st_.seating.MySeatId <= 0) return;
    // With the link down the command would be dropped: the switch would show what the server never heard.
    if (st_.round.isSocketDisconnected) return;
    platform::NodeRef toggle = wiring_.settingsControl(QStringLiteral("AutoReloadOnOff"));
    const bool turnOn = toggle.state() != kOn;
    st_.settings.ReloadFlag = turnOn;
    offerAddChips(!turnOn);
    toggle.gotoAndStop(turnOn ? kOn : kOff);
    wiring_.send(QStringLiteral("AUTORELOAD"), {turnOn ? QStringLiteral("Y") : QStringLiteral("N"),
                                                wiring_.userName(), QString::number(wiring_.tableId())});
}

void TableButtons::offerAddChips(bool offered) {
    layout_.child(QStringLiteral("addCashMC")).setVisible(offered);
    if (!offered)
        addCash_.reset();
    else if (!addCash_)
        addCash_ = layout_.child(QStringLiteral("addCashBtn")).onClick([this](platform::PointerEvent&) {
            if (loadCredit) loadCredit();
        });
}

void TableButtons::closeTheGame(const std::optional<QString>& name) {
    guardedStep(report_, "ERRORLOG :closeTheGame", [this, &name] {
        // The declaration reports its own failure, and the player leaves all the same.
        if (st_.hand.validlyDeclared && finalDeclare)
            guardedStep(report_, "ERRORLOG :FinalDeclare()", finalDeclare);
        wiring_.controller(name);
    });
}

}  // namespace table::view
