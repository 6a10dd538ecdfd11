#pragma once
// The table view as the table's root sees it; the view itself is built in the layer above.

#include <QString>
#include <functional>
#include <memory>

#include "platform/device.h"
#include "platform/display.h"
#include "platform/signal.h"
#include "platform/web.h"

namespace table {

class Rummy_Model;
class Rummy_Controller;

// The turn notice's values.
inline constexpr int kPlayerMustAct = 1;
inline constexpr int kAnotherPlayersTurn = 2;

class TableView {
  public:
    virtual ~TableView() = default;
    virtual platform::NodeRef node() const = 0;
    // Tears the table screen down: subscriptions, timers, open questions, cards and panels.
    virtual void disposeView() = 0;
    // The table has come to the front: the field the player writes in there, if it is open, takes the
    // keyboard's focus.
    virtual void takeFocus() {}
    // The turn notice: 1 the player must act, 2 another player's turn.
    platform::Signal<int> TurnDispatch;
};

// What a view is built with.
struct TableViewContext {
    Rummy_Model& model;
    Rummy_Controller& controller;
    platform::Display& display;
    // Hands an error text to the shell (the Tournament view reports its failures so).
    std::function<void(const QString&)> traceErrorLogs;
    // Where the players' avatars are asked for: the web service, and the tournaments' own picture host;
    // without one a table shows the default avatars.
    platform::WebService* web = nullptr;
    platform::WebService* tournamentAvatarWeb = nullptr;
    platform::Device* device = nullptr;
    // Opens the cashier's page for the player.
    std::function<void()> openCashier{};
    QString avatarPath = QStringLiteral("/zelkora/MOBILEAPI/brenvikapi.aspx/GetPlayerAvatar");
};

using TableViewFactory = std::function<std::unique_ptr<TableView>(const TableViewContext&)>;

}  // namespace table
