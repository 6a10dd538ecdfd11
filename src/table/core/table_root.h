#pragma once
// The root of one table module: it builds the table's model, controller and view once the shell has
// shown it, passes the lobby and leave buttons and the turn notices to the shell, and tears the table
// down when the model says it is over.

#include <QString>
#include <memory>
#include <optional>

#include "platform/clock.h"
#include "platform/display.h"
#include "platform/settings.h"
#include "platform/tcp.h"
#include "table/core/table_module.h"
#include "table/core/table_view.h"
#include "table/core/variant.h"

namespace table {

class Rummy_Model;
class Rummy_Controller;
class SoundOutput;

struct TableRootServices {
    platform::Clock& clock;
    platform::Display& display;
    platform::Network& network;
    // The game servers' hosts and ports, and the cipher's shared values.
    platform::Settings settings;
    TableViewFactory makeView;
    std::function<std::unique_ptr<SoundOutput>()> makeSounds;
    // Handed to the view for the players' avatars; they outlive every table.
    platform::WebService* web = nullptr;
    platform::WebService* tournamentAvatarWeb = nullptr;
    // Shakes the phone at the player's Tournament turn; none in tests that don't ask.
    platform::Device* device = nullptr;
    std::function<void()> openCashier{};
};

class Rummy_Main final : public TableModule {
  public:
    Rummy_Main(const TableVariant& variant, TableRootServices services);
    ~Rummy_Main() override;

    int GmID() const override { return variant_.link.gameId; }
    platform::NodeRef node() const override { return root_; }
    void attach(TableHost* host) override;
    void logOutAllTables(const QString& playerName) override;
    void shutDown() override;
    void takeFocus() override;

    void traceErrorLogs(const QString& text);
    Rummy_Model* model() const { return model_.get(); }
    TableView* view() const { return view_.get(); }
    // The root's own display state once loading is complete.
    int displayState() const { return displayState_; }

  private:
    void onCompletelyDownloaded();
    void AddListeners();
    void onUp(platform::PointerEvent& e);
    void DisposeAll();
    void release();

    const TableVariant& variant_;
    TableRootServices sv_;
    TableHost* host_ = nullptr;
    platform::Node root_;
    platform::Node loading_;
    platform::Subscriptions subs_;
    platform::Subscriptions tableSubs_;
    std::unique_ptr<Rummy_Model> model_;
    std::unique_ptr<Rummy_Controller> controller_;
    std::unique_ptr<TableView> view_;
    platform::Scope scope_;
    platform::Pending ended_;
    int displayState_ = 1;
    // How the server ended the player's stay, once it has.
    std::optional<int> stayEnd_;
    bool shutDown_ = false;
};

// The four compiled-in modules, each a root of its variant on these services.
TableModules compiledInTables(const TableRootServices& services);

}  // namespace table
