// Hosting of up to three tables: opening on the lobby's request, loading, showing in front, the lobby
// back to the front, unloading, and the logouts that unload every table.
#include <algorithm>

#include "platform/json.h"
#include "shell/shell.h"

namespace shell {
namespace {
constexpr int kTournamentGame = 17;
constexpr int kLoggedOut = 0, kSuspended = 1;

// What the player is told of a table the server took away, by how it ended the stay.
QString stayEndText(int status) {
    switch (status) {
        case kLoggedOut:
            return QStringLiteral("You have been logged out of a table.\nIt has closed.");
        case kSuspended:
            return QStringLiteral(
                "You have been suspended from a table.\nIt has closed. Please contact the administrator.");
        default:
            return QStringLiteral("A table you were at has been closed.");
    }
}
}  // namespace

bool Main::isTableOpen(int tableId) const {
    if (std::find(activeTables_.begin(), activeTables_.end(), tableId) != activeTables_.end()) return true;
    return std::any_of(loads_.begin(), loads_.end(),
                       [tableId](const Request& r) { return r.tableId == tableId; });
}

// The load number is the slot the next table takes: one more than the tables open.
int Main::tablesOpenOrLoading() const {
    return tableLoadNumber_ - 1 + static_cast<int>(loads_.size());
}

void Main::OpenGame(const lobby::OpenGameRequest& request) {
    try {
        if (!st_.isLoggedIn || st_.isLogout || tablesOpenOrLoading() >= kMaxTables) {
            // The lobby marked the table as opened before asking; a refused open must not stay marked.
            if (lobby_) std::erase(lobby_->openTableArray(), request.TableId);
            return;
        }
        Request r;
        r.stem = request.RummyToOpen;
        r.tableId = request.TableId;
        r.moneyType = request.MoneyType;
        r.userName = st_.UserName;
        r.fromLobbyList = true;
        loads_.push_back(r);
        startNextLoad();
    } catch (const std::exception& e) {
        reportShellError(QString::fromUtf8(e.what()));
    }
}

// Loads run one after another, each completing as a later event in the slot after the open tables.
void Main::startNextLoad() {
    if (loadStep_.active() || loads_.empty()) return;
    loadStep_ = sv_.clock.after(0, [this] {
        Request r = loads_.front();
        loads_.erase(loads_.begin());
        platform::guarded("tableLoadComplete", [&] { tableLoadComplete(r); });
        startNextLoad();
    });
}

void Main::tableLoadComplete(const Request& r) {
    // After a logout by the lobby server no table opens, not even one asked for before it.
    std::unique_ptr<table::TableModule> root = st_.isLogout ? nullptr : sv_.tables.create(r.stem);
    if (!root || tableLoadNumber_ > kMaxTables) {
        // A load that fails leaves nothing marked as open.
        if (lobby_ && r.fromLobbyList) std::erase(lobby_->openTableArray(), r.tableId);
        if (r.tournament) std::erase(runningTourneys_, r.tournamentId);
        return;
    }
    const int slot = tableLoadNumber_;
    root->UserName = r.userName;
    if (r.tournament) {
        root->TournamentID = platform::printNumber(r.tournamentId);
        root->MoneyType = QStringLiteral("R");
    } else {
        root->MoneyType = r.moneyType;
    }
    root->TblID = r.tableId;
    table::TableModule* raw = root.get();
    loaded_.push_back(std::move(root));
    kTableRoot.apply(raw->node());
    tableRoots_.push_back(raw);
    screenToFront(raw->node());
    activeTables_.push_back(raw->TblID);
    ++tableLoadNumber_;
    subs_ += raw->TurnDispatchLobby.connect(
        [this](const table::TurnNotice& n) { notifyTurnToOtherTablesLobby(n); });
    raw->takeFocus();
    sv_.display.setOrientation(platform::Orientation::Landscape);
    inFront_ = raw;
    setFront(false);
    addActiveTablePopUp();
    showEntryMarks();
    keepBoxesInSight();
    // The table is in front before the next load is asked for, so that a refusal's pop-up takes the
    // table's layout and stands over the switcher.
    if (openActiveTableCnt_ > 0) {
        continueReopenChain(slot);
    } else if (startTourneyTBL_) {
        startTourney(st_.UserName, pendingTableId_, pendingTourneyId_);
    }
    // The root builds its table now that it is shown with its identity.
    raw->attach(this);
}

void Main::setFront(bool lobbyInFront) {
    st_.playerOnLobby = lobbyInFront;
    st_.msgBoxOnLobby = lobbyInFront;
    if (lobbyInFront) inFront_ = nullptr;
}

void Main::updateTableCounter() {
    if (!lobby_) return;
    const int open = tableLoadNumber_ - 1;
    lobby_->setActiveTableCount(open > 0 ? std::optional<int>(open) : std::nullopt);
}

void Main::bringLobbyToFront() {
    sv_.display.setOrientation(platform::Orientation::Portrait);
    updateTableCounter();
    setFront(true);
    if (lobby_) {
        screenToFront(lobby_->node());
        lobby_->takeFocus();
        lobby_->removeTourneyDetails();
    }
    removeActiveTablePopUp();
    keepBoxesInSight();
}

// Only the screen in front stands on the stage: those behind are covered by it all the same, and
// their changes, which go on behind it, would have what lies over them drawn again.
void Main::screenToFront(const platform::NodeRef& front) {
    addOnTop(front);
    const auto place = [&front](platform::NodeRef screen) {
        screen.setX(screen == front ? 0 : kBesideStage);
    };
    if (lobby_) place(lobby_->node());
    for (table::TableModule* root : tableRoots_)
        place(root->node());
    // Keys typed now go to no field of a screen gone behind; the one in front gives its own the focus.
    sv_.display.keepFocusOnScreen();
}

void Main::handleChildIndex() {
    platform::guarded("handleChildIndex", [this] { bringLobbyToFront(); });
}

// Takes the table at `index` out of the lists and off the display; it is freed once the event that
// asked for this has been handled, since the request may come from inside the table itself.
void Main::removeTable(int index) {
    table::TableModule* root = tableRoots_.at(index);
    if (root->GmID() == kTournamentGame) {
        if (const auto id = platform::readNumber(root->TournamentID)) std::erase(runningTourneys_, *id);
    }
    --tableLoadNumber_;
    if (lobby_) std::erase(lobby_->openTableArray(), root->TblID);
    activeTables_.erase(activeTables_.begin() + index);
    tableRoots_.erase(tableRoots_.begin() + index);
    if (inFront_ == root) inFront_ = nullptr;
    if (marked_ == root) marked_ = nullptr;
    std::erase(waiting_, root);
    showEntryMarks();
    root->shutDown();
    root->node().removeFromParent();
    const auto owned =
        std::find_if(loaded_.begin(), loaded_.end(), [root](const auto& p) { return p.get() == root; });
    if (owned != loaded_.end()) {
        unloaded_.push_back(std::move(*owned));
        loaded_.erase(owned);
        scope_.after(0, [this] { unloaded_.clear(); });
    }
}

void Main::unloadTable(int tblId) {
    try {
        int index = -1;
        if (inFront_ && inFront_->TblID == tblId) {
            index = static_cast<int>(std::find(tableRoots_.begin(), tableRoots_.end(), inFront_) -
                                     tableRoots_.begin());
        } else {
            const auto it = std::find(activeTables_.begin(), activeTables_.end(), tblId);
            if (it != activeTables_.end()) index = static_cast<int>(it - activeTables_.begin());
        }
        if (index >= 0 && index < static_cast<int>(tableRoots_.size())) removeTable(index);
        bringLobbyToFront();
    } catch (const std::exception& e) {
        reportShellError(QString::fromUtf8(e.what()));
    }
}

void Main::tableEnded(int tblId, std::optional<int> stayEndStatus) {
    platform::guarded("tableEnded", [&] {
        const auto it = std::find(activeTables_.begin(), activeTables_.end(), tblId);
        if (it == activeTables_.end()) return;
        const int index = static_cast<int>(it - activeTables_.begin());
        const bool wasInFront = inFront_ == tableRoots_.at(index);
        removeTable(index);
        // Only a table in front gives the front back to the lobby; another table stays where it is.
        if (wasInFront || tableRoots_.empty()) {
            bringLobbyToFront();
        } else {
            updateTableCounter();
            if (switcher_ && switcher_.parent()) handleActiveTablePopUp();
        }
        // The table has gone from sight: the player hears why, wherever the player is.
        if (stayEndStatus) showMsgPopUp(stayEndText(*stayEndStatus));
    });
}

void Main::logOutPlayerfromAllTables() {
    platform::guarded("logOutPlayerfromAllTables", [this] {
        // The list of open tables is walked, not the slots, so that none is passed over.
        while (!tableRoots_.empty())
            unloadTable(tableRoots_.front()->TblID);
    });
}

void Main::ForcefulLogout() {
    platform::guarded("ForcefulLogout", [this] {
        while (!tableRoots_.empty()) {
            table::TableModule* root = tableRoots_.front();
            root->logOutAllTables(st_.UserName);
            const int before = static_cast<int>(tableRoots_.size());
            unloadTable(root->TblID);
            if (static_cast<int>(tableRoots_.size()) == before) removeTable(0);
        }
    });
}

}  // namespace shell
