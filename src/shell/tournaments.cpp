// Tournaments at the lobby server: registering and unregistering, and the start that opens the
// tournament's table.
#include "link/command.h"
#include "platform/json.h"
#include "shell/shell.h"

namespace shell {

void Main::startTourney(const QString& userName, int tableId, double tournamentId) {
    platform::guarded("startTourney", [&] {
        if (st_.isLogout) return;
        if (tablesOpenOrLoading() >= kMaxTables) {
            if (startNoticeShown_) removeMsgPopUP();
            showMsgPopUp(QStringLiteral("Please close one of the Tables for starting tournament"));
            return;
        }
        st_.UserName = userName;
        Request r;
        r.stem = table::kTournamentStem;
        r.tableId = tableId;
        r.userName = userName;
        r.tournamentId = tournamentId;
        r.tournament = true;
        loads_.push_back(r);
        runningTourneys_.push_back(tournamentId);
        startTourneyTBL_ = false;
        // The table that opens now is the answer to a notice still up about the start.
        if (startNoticeShown_) removeMsgPopUP();
        startNextLoad();
    });
}

void Main::onTournamentStarted(const wire::Record& record) {
    startTourneyTBL_ = true;
    pendingTourneyId_ = record.number(QStringLiteral("tourneyID"));
    pendingTableId_ =
        platform::intOf(platform::readNumber(record.text(QStringLiteral("tableID")).value_or(QString())))
            .value_or(0);
    if (lobby_) lobby_->removeTourneyDetails();
    if (activeTables_.empty() && loads_.empty()) {
        startTourney(st_.UserName, pendingTableId_, pendingTourneyId_);
    } else if (loads_.empty() && openActiveTableCnt_ == 0) {
        // No load is left to bring the start with it: it waits for the player, whose turns at the
        // tournament pass meanwhile. The player hears of it now and where to take the seat.
        if (startNoticeShown_) removeMsgPopUP();
        if (!msgPopUp_) {
            showMsgPopUp(QStringLiteral(
                "Your tournament has started.\nTap Take Seat in its details in the lobby to play."));
            startNoticeShown_ = true;
        }
    }
}

void Main::registerUnregisterPlayerForTuorney(const QString& action, double tourneyId,
                                              const QString& playerName, const QString& registrationOn,
                                              double entryFee, const QString& registrationType) {
    platform::guarded("registerUnregisterPlayerForTuorney", [&] {
        QString word;
        if (action == QLatin1String("Register")) word = QStringLiteral("REGISTERPLAYER");
        if (action == QLatin1String("Unregister")) word = QStringLiteral("UNREGISTERPLAYER");
        if (word.isEmpty() || !dbSocket_) return;
        const auto cmd = wire::buildCommand(
            wire::Form::Lobby, word,
            {platform::printNumber(tourneyId), QString::number(st_.SkinID), playerName, QString(),
             registrationOn, platform::printNumber(entryFee), st_.playerIP.value_or(QStringLiteral("null")),
             QStringLiteral("502718364"), registrationType});
        if (cmd) dbSocket_->DBSendData(*cmd);
    });
}

}  // namespace shell
