// The active-tables switcher: one entry per open table, a glow where a table waits for the player, and
// the shell's tap handler that opens, closes and uses it.
#include <algorithm>

#include "shell/shell.h"

namespace shell {
namespace {
constexpr int kLobbyLook = 1;
constexpr int kTableLook = 2;
constexpr int kGlowOff = 1;
constexpr int kGlowOn = 2;
constexpr int kEntries = 3;
QString entryName(int k) {
    return QStringLiteral("active%1").arg(k);
}
}  // namespace

// Entries count from 1, so 0 can mean that the name is no entry: "active2" gives 2, "active4"
// gives 0.
int Main::entryOf(const QString& name) const {
    for (int k = 1; k <= kEntries; ++k)
        if (name == entryName(k)) return k;
    return 0;
}

void Main::onShellTap(platform::PointerEvent& e) {
    if (e.kind != platform::PointerKind::Release) return;
    platform::guarded("onUp", [&] {
        // Closing only detaches the clip, which is kept for the next opening, so being shown means
        // having a parent as well as existing.
        const bool shown = switcher_ && switcher_.parent();
        if (e.name == QLatin1String("ActiveTables")) {
            shown ? removeActiveTablePopUp() : addActiveTablePopUp();
            return;
        }
        if (entryOf(e.name) > 0) {
            if (shown) switcher_.gotoAndStop(kTableLook);
            showActiveTables(e.name);
            return;
        }
        // A tap elsewhere closes the switcher in the lobby; at a table it stays.
        if (st_.playerOnLobby && shown) removeActiveTablePopUp();
    });
}

void Main::addActiveTablePopUp() {
    if (!switcher_) {
        switcher_ = sv_.display.create(QStringLiteral("ActiveTablePopUp"), QStringLiteral("ActiveTablesTab"));
        showEntryMarks();
    }
    if (!switcher_.parent()) {
        // The load number is one more than the tables open, so with none open it is 1 and the
        // switcher is not put up. One already up skips this test and is only laid out again.
        if (tableLoadNumber_ - 1 < 1) return;
        addOnTop(switcher_);
        if (lobby_) lobby_->removeAvtarPopUp();
    }
    layOutSwitcher();
    handleActiveTablePopUp();
}

void Main::layOutSwitcher() {
    if (st_.playerOnLobby) {
        switcher_.gotoAndStop(kLobbyLook);
        kSwitcherLobby.apply(switcher_);
    } else {
        switcher_.gotoAndStop(kTableLook);
        kSwitcherTable.apply(switcher_);
        // screenToFront raises the table above everything, so a switcher that was already up must
        // be raised again.
        addOnTop(switcher_);
    }
}

void Main::removeActiveTablePopUp() {
    if (switcher_ && switcher_.parent()) switcher_.removeFromParent();
}

void Main::handleActiveTablePopUp() {
    const int open = tableLoadNumber_ - 1;
    for (int k = 1; k <= kEntries; ++k) {
        // The rule turns round with the screen. With two tables open, the lobby shows
        // activeDisble3 alone, while a table shows activeDisble1 and activeDisble2.
        const bool covered = st_.playerOnLobby ? k > open : k <= open;
        switcher_.child(QStringLiteral("activeDisble%1").arg(k)).setVisible(covered);
    }
}

void Main::showActiveTables(const QString& name) {
    if (tableRoots_.empty()) {
        st_.isGameOpen = false;
        return;
    }
    st_.isGameOpen = true;
    const int k = entryOf(name);
    // An entry beyond the open tables, such as the third with two open, changes nothing on screen.
    if (k < 1 || k > static_cast<int>(tableRoots_.size())) return;
    table::TableModule* root = tableRoots_.at(k - 1);
    sv_.display.setOrientation(platform::Orientation::Landscape);
    screenToFront(root->node());
    root->takeFocus();
    // Set before the switcher is put up, because its layout and covers are chosen by
    // playerOnLobby.
    setFront(false);
    inFront_ = root;
    addActiveTablePopUp();
    keepBoxesInSight();
    std::erase(waiting_, root);
    showEntryMarks();
}

void Main::notifyTurnToOtherTablesLobby(const table::TurnNotice& notice) {
    platform::guarded("turn notice", [&] {
        // Stored first, because BlinkTableOnTurn reads it to decide whether the table waits.
        lastTurnNo_ = notice.turnNo;
        BlinkTableOnTurn(notice.tableID);
    });
}

void Main::BlinkTableOnTurn(double tableId) {
    if (st_.playerOnLobby) {
        if (onTop(switcher_)) {
            switcher_.gotoAndStop(kLobbyLook);
        } else if (lobby_ && onTop(lobby_->node())) {
            addActiveTablePopUp();
        }
    }
    // The two lists run in parallel: the same index is the same table in both.
    for (std::size_t i = 0; i < activeTables_.size() && i < tableRoots_.size(); ++i) {
        const table::TableModule* root = tableRoots_.at(i);
        if (activeTables_.at(i) != tableId) continue;
        if (!st_.playerOnLobby && root == inFront_) continue;
        // Taken out before it may be added, so a table stands in the list at most once. Two
        // notices with turn number 1 leave one entry, and a notice with any other number removes
        // it.
        std::erase(waiting_, root);
        if (lastTurnNo_ == 1) waiting_.push_back(root);
    }
    showEntryMarks();
}

void Main::showEntryMarks() {
    if (!switcher_) return;
    // The mark of the table in front goes with it as well; with the table it stood for gone, it shows
    // no entry rather than one the table has left, empty or another table's.
    if (inFront_) marked_ = inFront_;
    const auto marked = std::find(tableRoots_.begin(), tableRoots_.end(), marked_);
    platform::NodeRef mark = switcher_.child(QStringLiteral("currentTableMC"));
    const bool shown = marked_ && marked != tableRoots_.end();
    mark.setVisible(shown);
    // The clip's states count from 1, so the table at index 0 takes state 1.
    if (shown) mark.gotoAndStop(static_cast<int>(marked - tableRoots_.begin()) + 1);
    for (int k = 1; k <= kEntries; ++k) {
        // The size is tested first because at() throws for an entry with no table.
        const bool lit = k <= static_cast<int>(tableRoots_.size()) &&
                         std::find(waiting_.begin(), waiting_.end(), tableRoots_.at(k - 1)) != waiting_.end();
        switcher_.child(QStringLiteral("turnGlowMC%1").arg(k)).gotoAndStop(lit ? kGlowOn : kGlowOff);
    }
}

}  // namespace shell
