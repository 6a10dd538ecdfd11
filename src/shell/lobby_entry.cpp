// Lobby entry after the login, the device details, and the reopening of tables at which the player
// still sits.
#include <QJsonArray>
#include <QJsonObject>

#include "link/command.h"
#include "platform/json.h"
#include "shell/shell.h"

namespace shell {
namespace {

constexpr int kReopenedRows = 3;

// The module of a reopened row; none for a game the chain does not reopen (tournaments among them).
std::optional<QString> stemOfGame(double gameId) {
    if (gameId == 12) return table::kPointStem;
    if (gameId == 15) return table::kDealStem;
    if (gameId == 16) return table::kPoolStem;
    return std::nullopt;
}

}  // namespace

// Runs on every successful login, but only a lobby that is not yet on the stage gets past the
// parent check. That keeps the subscription in LobbyInit() and the lobby's listeners from being
// added again on a relogin.
void Main::callLobbyAfterLogin() {
    platform::guarded("callLobbyAfterLogin", [this] {
        if (login_) login_.removeFromParent();
        if (!lobby_ && sv_.makeLobby) lobby_ = sv_.makeLobby(*this);
        if (!lobby_ || lobby_->node().parent()) return;  // a later login result, after a relogin
        addOnTop(lobby_->node());
        LobbyInit();
        lobby_->setUserName(st_.RUserName);
        showLobbyCredit();
        // The login screen was only detached above, so its clip and error text can still be put
        // back to rest here.
        if (login_) {
            login_.child(QStringLiteral("Wait_mc")).gotoAndStop(1);
            login_.child(QStringLiteral("ErrMsg_txt")).setText({});
        }
        lobby_->getCashierURL();
        lobby_->addListeners();
        // The flag belongs to the shell, not to the lobby's showing, so the device details go out
        // once however often the lobby is put back.
        if (!loginDetailsSent_) {
            loginDetailsSent_ = true;
            dbSocket_->DBSendData(
                wire::buildReport(wire::Form::Lobby, QStringLiteral("LOGINDETAILS"),
                                  {st_.RUserName, st_.playerIP.value_or(QStringLiteral("null")), st_.OSType,
                                   st_.OSType + QLatin1Char(':') + st_.OSDesc}));
        }
        // Comes last because its answer may open tables over the lobby just set up; the answer
        // arrives later, through onActiveTables().
        getPlayersActiveTables();
    });
}

void Main::LobbyInit() {
    lobby_->takeFocus();
    lobbySubs_ += lobby_->opengame.connect([this](const lobby::OpenGameRequest& r) { OpenGame(r); });
}

void Main::getPlayersActiveTables() {
    webCall(
        kWebApiPath + QStringLiteral("GetMyTable"), {{"PlayerName", st_.RUserName}, {"SkinId", st_.SkinID}},
        [this](const QByteArray& body) {
            // onActiveTables() throws on a body that is not a JSON array; caught here, that
            // becomes an error report.
            try {
                onActiveTables(body);
            } catch (const std::exception& e) {
                reportShellError(QString::fromUtf8(e.what()));
            }
        },
        &activeTablesRequest_);
}

// Fills activeRows_ with the rows to reopen and opens the first; continueReopenChain() takes the
// others one at a time, after each load.
void Main::onActiveTables(const QByteArray& body) {
    const auto value = platform::parseJson(body);
    if (!value || !value->isArray()) throw std::runtime_error("GetMyTable reply is not a list of tables");
    activeRows_.clear();
    for (const auto& row : value->toArray()) {
        const QJsonObject o = row.toObject();
        const auto game = platform::readNumber(o, QStringLiteral("GameID"));
        const auto id = platform::intOf(platform::readNumber(o, QStringLiteral("Tableid")));
        const auto money = platform::readText(o.value(QStringLiteral("MoneyType")));
        // Rows that cannot be opened are passed over, so the chain does not stop at them.
        if (!game || !id || !money || !stemOfGame(*game)) continue;
        activeRows_.push_back({*game, *id, *money});
        // The limit counts rows kept, not rows read: games 12, 99, 15, 16, 12 keep 12, 15 and 16,
        // and the last is never looked at.
        if (static_cast<int>(activeRows_.size()) == kReopenedRows) break;
    }
    openActiveTableCnt_ = static_cast<int>(activeRows_.size());
    // With nothing to reopen, a tournament start that was waiting for the chain goes ahead at
    // once.
    if (activeRows_.empty()) {
        if (startTourneyTBL_) startTourney(st_.UserName, pendingTableId_, pendingTourneyId_);
        return;
    }
    // Tables already open or loading win over the chain. The zero count makes
    // continueReopenChain() treat their loads as ordinary ones and open no rows.
    if (!activeTables_.empty() || !loads_.empty()) {
        openActiveTableCnt_ = 0;
        return;
    }
    const ActiveRow& first = activeRows_.front();
    openActiveTables(first.GameID, first.Tableid, first.MoneyType);
}

// Queues one reopened table, unless the table limit is reached or the player has logged out; loads
// still in the queue count towards that limit.
void Main::openActiveTables(double gameId, int tableId, const QString& moneyType) {
    if (tablesOpenOrLoading() >= kMaxTables || st_.isLogout) {
        showMsgPopUp(QStringLiteral("Please close one of the Tables for opening new table"));
        return;
    }
    const auto stem = stemOfGame(gameId);
    if (!stem) return;
    st_.UserName = st_.RUserName;
    Request r;
    r.stem = *stem;
    r.tableId = tableId;
    r.moneyType = moneyType;
    r.userName = st_.UserName;
    r.reopened = true;
    loads_.push_back(r);
    startNextLoad();
}

// After the load into `slot`: the next row of the chain, or its end.
void Main::continueReopenChain(int slot) {
    // `slot` doubles as the index of the next row. With two rows kept, the load into slot 1 opens
    // row 1, and the load into slot 2 ends the chain.
    if (slot < openActiveTableCnt_ && slot < kReopenedRows) {
        const ActiveRow& row = activeRows_.at(slot);
        openActiveTables(row.GameID, row.Tableid, row.MoneyType);
        return;
    }
    // Cleared so that a later load outside the chain reopens nothing.
    openActiveTableCnt_ = 0;
    if (startTourneyTBL_) startTourney(st_.UserName, pendingTableId_, pendingTourneyId_);
}

}  // namespace shell
