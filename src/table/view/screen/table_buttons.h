#pragma once
// The one tap handler of most table buttons: it passes the button's name to the controller, which makes
// a model action of it, and does the work of the few buttons that are the view's own: a seat asks for
// the balance first at Point tables, and the chat and auto-reload toggles change the table's settings.

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

#include "platform/display_node.h"
#include "platform/signal.h"
#include "table/view/screen/chat_switch.h"
#include "table/view/screen/guarded_step.h"
#include "table/view/screen/screen_look.h"
#include "table/view/view_state.h"

namespace table::view {

// How a tapped name is handled: a seat button (its number), a name that only looks like one and is
// dropped, or any other name for the controller.
struct ButtonRoute {
    enum Kind { Seat, Dropped, Controller } kind;
    int seat = 0;
};
ButtonRoute routeOf(const QString& name);

class TableButtons {
  public:
    using Send = std::function<void(const QString& word, const QStringList& fields)>;
    using ToController = std::function<void(const std::optional<QString>& name)>;
    using Control = std::function<platform::NodeRef(const QString& name)>;
    struct Wiring {
        Send send;
        ToController controller;
        // The open settings panel's control of that name, or none.
        Control settingsControl;
        // The user name and the table id for the server.
        std::function<QString()> userName;
        std::function<int()> tableId;
    };
    TableButtons(const ScreenLook& look, platform::NodeRef layout, ViewState& state, ChatSwitch& chat,
                 Wiring wiring, Report report);

    // Adding chips by hand, while auto-reload is off.
    std::function<void()> loadCredit;
    // The final declaration of a hand in which another player's show was accepted.
    std::function<void()> finalDeclare;

    void buttonClickHandler(const QString& name);
    // Point: the add-chips control shows and takes taps, or hides and takes none.
    void offerAddChips(bool offered);
    // Leaves the table at the host's request, declaring first if the player still has to.
    void closeTheGame(const std::optional<QString>& name = std::nullopt);

  private:
    void chatToggle();
    void autoReloadToggle();

    const ScreenLook& look_;
    platform::NodeRef layout_;
    ViewState& st_;
    ChatSwitch& chat_;
    Wiring wiring_;
    Report report_;
    platform::Subscription addCash_;
};

}  // namespace table::view
