#pragma once
// A table module as the shell hosts it: its root, what the root calls on the shell, and the compiled-in
// modules chosen by stem.

#include <QString>
#include <functional>
#include <map>
#include <memory>
#include <optional>

#include "platform/display_node.h"
#include "platform/signal.h"

namespace table {

// What a table's root calls on the shell that shows it.
class TableHost {
  public:
    virtual ~TableHost() = default;
    // Brings the lobby to the front; the table plays on behind it.
    virtual void handleChildIndex() = 0;
    // Unloads the table whose id this is.
    virtual void unloadTable(int tblId) = 0;
    // Reports an error text of the table to the lobby server.
    virtual void GameErrorLogs(const QString& text) = 0;
    // The server ended the player's stay and the table has disposed itself: unload it without taking
    // the front from another table. `stayEndStatus` says how, where the server said so (0 logged out,
    // 1 suspended, 2 the game disabled).
    virtual void tableEnded(int tblId, std::optional<int> stayEndStatus) = 0;
};

// A table's turn notice as the shell hears it: 1 the player must act there, 2 another player's turn.
struct TurnNotice {
    double turnNo = 0;
    double tableID = 0;
};

// The root of one loaded table module.
class TableModule {
  public:
    virtual ~TableModule() = default;
    // Set by the shell before the table is built.
    QString UserName;
    QString MoneyType;
    int TblID = 0;
    QString TournamentID;

    virtual int GmID() const = 0;
    virtual platform::NodeRef node() const = 0;
    // The shell has shown the root and set its identity: the table is built now.
    virtual void attach(TableHost* host) = 0;
    // The menu logout: leave the table.
    virtual void logOutAllTables(const QString& playerName) = 0;
    // The shell unloads the table: close its connection without a word and dispose of it.
    virtual void shutDown() = 0;
    // The table has come to the front, on screen: typing goes to it now.
    virtual void takeFocus() {}

    // "TurnDispatchLobby".
    platform::Signal<const TurnNotice&> TurnDispatchLobby;
};

// The four table modules are compiled in; the shell asks for one by its stem.
class TableModules {
  public:
    using Factory = std::function<std::unique_ptr<TableModule>()>;
    void add(const QString& stem, Factory factory) { factories_[stem] = std::move(factory); }
    // A new root of the module with this stem; none for an unknown stem.
    std::unique_ptr<TableModule> create(const QString& stem) const {
        const auto it = factories_.find(stem);
        return it == factories_.end() ? nullptr : it->second();
    }

  private:
    std::map<QString, Factory> factories_;
};

inline const QString kPointStem = QStringLiteral("Rummy_GameTBL");
inline const QString kDealStem = QStringLiteral("Rummy_GameTBL_DEAL");
inline const QString kPoolStem = QStringLiteral("Rummy_GameTBL_POOL");
inline const QString kTournamentStem = QStringLiteral("Rummy_Tournament");

}  // namespace table
