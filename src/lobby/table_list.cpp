// The table list of the Point, Deal and Pool tabs, and the opening of a tapped table: a free table like
// it is asked for, and handed to the shell unless three are open or it is open already.
#include <QJsonArray>
#include <QJsonObject>

#include "lobby/lobby_mc.h"
#include "platform/json.h"

namespace lobby {
namespace {

constexpr int kMaxTables = 3;
constexpr int kNoSlotLeft = kMaxTables + 1;

// What the player is told when a tapped row opens no table.
const QString kNoFreeTable =
    QStringLiteral("No table like this one is free just now. Please try again, or choose another table.");
const QString kTableNotOpened =
    QStringLiteral("The table could not be opened. Please try again in a moment.");

}  // namespace

void LobbyMC::getTableData() {
    const int gameId = objTable_.GameID;
    const QString money = objTable_.MoneyType;
    const QJsonObject asked = objTable_.toJson();
    post(tableListCall_, kWebApiPath + QStringLiteral("GetRummyDataWithFilters"), asked,
         [this, gameId, money, asked](const QJsonValue& reply) {
             // A list asked for on a tab since left belongs to no list shown now.
             if (objTable_.GameID != gameId || objTable_.MoneyType != money) return;
             displayTableDataNew(reply, asked);
         });
}

void LobbyMC::cancelListCalls() {
    tableListCall_.cancel();
    tourneyListCall_.cancel();
}

void LobbyMC::addHeaders(int gameId) {
    QStringList heads;
    if (gameId == Point)
        heads = {"Point Value", "Min/Max Limit", "Max Player", "Status"};
    else if (gameId == Deal || gameId == Pool)
        heads = {"Entry Fee", "Prize", "Max Player", "Status"};
    else
        return;
    for (int i = 0; i < heads.size(); ++i)
        screen_.child(QStringLiteral("col%1_txt").arg(i + 1)).setText(heads[i]);
}

void LobbyMC::displayTableDataNew(const QJsonValue& reply, const QJsonObject& asked) {
    if (!reply.isArray()) {
        loadingWaitFailed(tableListCall_);
        return;
    }
    if (holdForFinger(asked, [this, reply, asked] { displayTableDataNew(reply, asked); })) return;
    allTableData_.clear();
    for (const auto& row : reply.toArray())
        allTableData_.push_back(row.toObject());
    addHeaders(objTable_.GameID);
    shownGame_ = objTable_.GameID;
    shownStem_ = rummyToOpen_;
    auto list = std::make_unique<TouchList>(display_, kListWidth, kListHeight);
    TouchList& rows = *list;
    placeList(std::move(list), asked);
    const bool tables = objTable_.GameID == Point || objTable_.GameID == Deal || objTable_.GameID == Pool;
    screen_.child(QStringLiteral("emptyHint")).setVisible(tables && allTableData_.empty());
    if (!tables) return;
    for (std::size_t i = 0; i < allTableData_.size(); ++i)
        rows.addListItem(std::make_unique<TableRow>(display_, static_cast<int>(i),
                                                    tableRowValues(allTableData_[i], objTable_.GameID)));
}

// A tournament opens its pop-up at once; a table waits for the free-table answer under the loading sign.
void LobbyMC::handlelistItemSelected(int index) {
    if (shownGame_ == Tournaments) {
        if (index < 0 || index >= static_cast<int>(allTourneyData_.size())) return;  // the empty row
        tourney_ = allTourneyData_[static_cast<std::size_t>(index)];
        if (tourney_->Password)
            showTourneyPasswordPopUp();
        else
            addTourneyDetails();
        return;
    }
    if (index < 0 || index >= static_cast<int>(allTableData_.size())) return;
    // The lobby may count more tables handed to the shell than the shell has open: either is full.
    if (host_.tableLoadNumber() >= kNoSlotLeft || static_cast<int>(openTableArray_.size()) > kMaxTables) {
        showMaxTablePopUp();
        return;
    }
    fetchTableID(allTableData_[static_cast<std::size_t>(index)]);
}

void LobbyMC::fetchTableID(const QJsonObject& row) {
    const auto id = platform::readInteger(row.value(QStringLiteral("Tableid")));
    if (!id) {
        showNotice(kTableNotOpened);
        return;
    }
    // The row's own game goes with its request: a tab tapped meanwhile changes neither.
    const QJsonObject body{
        {"SkinId", QStringLiteral("1")}, {"TableID", QString::number(*id)}, {"GameID", shownGame_}};
    const QString stem = shownStem_;
    post(freeTableCall_, kWebApiPath + QStringLiteral("getfreetable"), body,
         [this, stem](const QJsonValue& reply) { onFreeTable(reply, stem); });
    addLoadingAnim(freeTableCall_, kTableNotOpened);
}

void LobbyMC::onFreeTable(const QJsonValue& reply, const QString& stem) {
    const QJsonArray rows = reply.toArray();
    if (rows.isEmpty()) {
        showNotice(reply.isArray() ? kNoFreeTable : kTableNotOpened);
        return;
    }
    const QJsonObject first = rows.first().toObject();
    const auto whole = platform::readInteger(first.value(QStringLiteral("Tableid")));
    // An id beyond an int's range names no table we could open.
    const auto id = whole ? platform::intOf(static_cast<double>(*whole)) : std::nullopt;
    const auto money = platform::readText(first.value(QStringLiteral("MoneyType")));
    if (!id || !money) {
        showNotice(kTableNotOpened);
        return;
    }
    const int tableId = *id;
    const bool known =
        std::find(openTableArray_.begin(), openTableArray_.end(), tableId) != openTableArray_.end();
    if (known || host_.isTableOpen(tableId)) {
        tableAlreadyOpen();
        return;
    }
    openTableArray_.push_back(tableId);
    opengame.raise({tableId, stem, *money});
}

}  // namespace lobby
