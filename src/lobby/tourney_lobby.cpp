// The tournament list: asked for with the type filter, narrowed by the status filter, one row each.
#include <QJsonArray>
#include <algorithm>

#include "lobby/lobby_mc.h"
#include "platform/failure.h"

namespace lobby {

void LobbyMC::getTourneyLobbyData() {
    const QJsonObject body{
        {"SkinId", QStringLiteral("1")}, {"NickName", playerName_}, {"TourneyType", tourneyType_}};
    post(tourneyListCall_, kWebApiPath + QStringLiteral("GetTourneyLobbyData"), body,
         [this, body](const QJsonValue& reply) {
             if (objTable_.GameID != Tournaments) return;  // the player has left the tab
             displayTourneyLobbyData(reply, body);
         });
}

void LobbyMC::displayTourneyLobbyData(const QJsonValue& reply, const QJsonObject& asked) {
    std::vector<Tourney> rows;
    // A record that cannot be read ends the list there: those before it are shown.
    for (const auto& row : reply.toArray()) {
        try {
            rows.push_back(readTourney(row.toObject()));
        } catch (const std::exception&) {
            break;
        }
    }
    if (tourneyDetails_.parent() && tourney_) {
        for (const Tourney& t : rows) {
            if (t.TournamentId != tourney_->TournamentId) continue;
            // Both renew: a tournament that starts gets its table.
            tourney_->Status = t.Status;
            tourney_->TableId = t.TableId;
            break;
        }
        setRegisterButtonValues();
        const int tab = tourneyDetails_.child(QStringLiteral("tabIndicator")).state();
        askTab(static_cast<DetailKind>(std::clamp(tab, 1, 4)));
    }
    // The details above are renewed at once; the rows wait for a finger on them, as the table list's do.
    showTourneyRows(rows, asked);
}

void LobbyMC::showTourneyRows(const std::vector<Tourney>& rows, const QJsonObject& asked) {
    if (holdForFinger(asked, [this, rows, asked] { showTourneyRows(rows, asked); })) return;
    shownGame_ = Tournaments;
    screen_.child(QStringLiteral("emptyHint")).setVisible(false);  // the list has a row of its own for it
    auto list = std::make_unique<TouchList>(display_, kListWidth, kListHeight);
    TouchList& shown = *list;
    placeList(std::move(list), asked);
    allTourneyData_ = filterByStatus(rows, statusFilter_);
    if (allTourneyData_.empty()) {
        shown.addListItem(TourneyRow::empty(display_));
        return;
    }
    for (std::size_t i = 0; i < allTourneyData_.size(); ++i)
        shown.addListItem(std::make_unique<TourneyRow>(display_, static_cast<int>(i),
                                                       tourneyRowValues(allTourneyData_[i])));
}

}  // namespace lobby
