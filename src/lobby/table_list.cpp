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
    if (!reply.isArray()) return;
    if (holdForFinger(asked, [this, reply, asked] { displayTableDataNew(reply, asked); })) return;
    allTableData_.clear();
    for (const auto& row : reply.toArray())
        allTableData_.push_back(row.toObject());
    addHeaders(objTable_.GameID);
    shownGame_ = objTable_.GameID;
    shownStem_ = rummyToOpen_;
    removeLoadingAnim();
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

void LobbyMC::handlelistItemSelected(int index) {
    addLoadingAnim();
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
    if (host_.tableLoadNumber() >= kNoSlotLeft) {
        showMaxTablePopUp();
        return;
    }
    if (static_cast<int>(openTableArray_.size()) > kMaxTables) return;
    fetchTableID(allTableData_[static_cast<std::size_t>(index)]);
}

void LobbyMC::fetchTableID(const QJsonObject& row) {
    const auto id = platform::readInteger(row.value(QStringLiteral("Tableid")));
    if (!id) return;
    // The row's own game goes with its request: a tab tapped meanwhile changes neither.
    const QJsonObject body{
        {"SkinId", QStringLiteral("1")}, {"TableID", QString::number(*id)}, {"GameID", shownGame_}};
    const QString stem = shownStem_;
    post(freeTableCall_, kWebApiPath + QStringLiteral("getfreetable"), body,
         [this, stem](const QJsonValue& reply) { onFreeTable(reply, stem); });
}

void LobbyMC::onFreeTable(const QJsonValue& reply, const QString& stem) {
    const QJsonArray rows = reply.toArray();
    if (rows.isEmpty()) return;
    const QJsonObject first = rows.first().toObject();
    const auto whole = platform::readInteger(first.value(QStringLiteral("Tableid")));
    // An id beyond an int's range names no table we could open.
    const auto id = whole ? platform::intOf(static_cast<double>(*whole)) : std::nullopt;
    const auto money = platform::readText(first.value(QStringLiteral("MoneyType")));
    if (!id || !money) return;
    const int tableId = *id;
    removeLoadingAnim();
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
