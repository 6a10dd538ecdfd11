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
    if (activeTables_.empty() && loads_.empty())
        startTourney(st_.UserName, pendingTableId_, pendingTourneyId_);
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
