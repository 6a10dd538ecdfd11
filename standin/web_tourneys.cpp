// The tournament list and the four tabs of a tournament's details.
#include <QJsonArray>
#include <cmath>

#include "platform/json.h"
#include "web_methods.h"

namespace standin {
namespace {

// No time zone is written, so the text means the time in whatever zone the row's start is held.
const QString kStartForm = QStringLiteral("yyyy-MM-ddTHH:mm:ss");
constexpr int kRoundMinutes = 15;

// Amounts go out as text with two decimals and a point, whatever the system's locale: 25 becomes
// "25.00".
QString money(double value) {
    return QString::number(value, 'f', 2);
}

// "F" keeps the tournaments without an entry fee and "C" those with one. Any other type, the
// default "A" included, lists them all.
bool listed(const game::TourneyRow& t, const QString& type) {
    if (type == QLatin1String("F")) return t.entryFee == 0;
    if (type == QLatin1String("C")) return t.entryFee > 0;
    return true;
}

// An id that does not read as a number goes out as 0. The empty name is ruled out before the
// search, so a request without a nickname gets Joined 0 on each row.
QJsonObject tourneyRowJson(const game::TourneyRow& t, const QString& player) {
    const bool joined = !player.isEmpty() && t.joined.contains(player);
    return {{"TournamentId", platform::readNumber(t.tournamentId).value_or(0)},
            {"TableId", platform::readNumber(t.tableId).value_or(0)},
            {"TournamentName", t.name},
            {"EntryFee", money(t.entryFee)},
            {"PlayerCount", t.playerCount},
            {"MaxPlayer", t.maxPlayer},
            {"PrizeValue", money(t.prizeValue)},
            {"StartDateTime", t.start.toString(kStartForm)},
            {"WithRealMoney", t.entryFee > 0 ? "Y" : "N"},
            {"WithTicket", "N"},
            {"Status", t.status},
            {"Joined", joined ? 1 : 0},
            {"ColorCode", "#000000"},
            {"Password", QJsonValue::Null}};
}

// A list of label and value pairs rather than an object, because the order of the rows has to
// survive: JSON objects do not promise one.
QJsonArray stats(const game::TourneyRow& t) {
    QJsonArray rows;
    const auto add = [&rows](const char* name, const QString& data) {
        rows.append(QJsonObject{{"ColumnName", name}, {"ColumnData", data}});
    };
    add("Tournament", t.name);
    add("Entry fee", t.entryFee > 0 ? money(t.entryFee) : QStringLiteral("Free"));
    add("Starts", t.start.toString(QStringLiteral("dd-MM-yyyy HH:mm")));
    add("Players", QStringLiteral("%1 of %2").arg(t.playerCount).arg(t.maxPlayer));
    add("Prize", money(t.prizeValue));
    add("Rounds", QString::number(t.rounds));
    return rows;
}

// Each round seats the players at tables of `playersPerTable`; each table's winner goes on.
QJsonArray structure(const game::TourneyRow& t) {
    // Worked out for a full tournament, from maxPlayer and not from those registered so far. With
    // 20 players, 6 to a table and 2 rounds, round 1 has 20 players at 4 tables and round 2 has
    // the 4 winners at one.
    QJsonArray rows;
    // At least two to a table: 0 would divide by zero below, and with 1 the number of players
    // would never fall from round to round.
    const int perTable = std::max(2, t.playersPerTable);
    int players = t.maxPlayer;
    for (int round = 1; round <= t.rounds && players > 0; ++round) {
        // Division rounded up, so the players left over get a table too: (20 + 5) / 6 is 4, where
        // 20 / 6 would be 3.
        const int tables = (players + perTable - 1) / perTable;
        rows.append(QJsonObject{{"Round", round},
                                {"Duration", QStringLiteral("%1 Minutes").arg(kRoundMinutes)},
                                {"Players", QStringLiteral("%1 players").arg(players)},
                                {"Qualifier", QStringLiteral("1 per table")}});
        // One player per table goes on, so the number of tables is the next round's number of
        // players.
        players = tables;
    }
    return rows;
}

// Positions count from 1 in the order of the joined list; they are no ranking. The status is the
// tournament's, the same for each player: "Playing" while it is "Run", else "Registered".
QJsonArray joinedPlayers(const game::TourneyRow& t) {
    QJsonArray rows;
    for (qsizetype i = 0; i < t.joined.size(); ++i)
        rows.append(QJsonObject{{"Position", static_cast<int>(i + 1)},
                                {"PlayerName", t.joined[i]},
                                {"Status", t.status == QLatin1String("Run") ? "Playing" : "Registered"}});
    return rows;
}

// The prize is not won yet: it has no winner to name.
QJsonArray prizes(const game::TourneyRow& t) {
    // A single row: the whole prize goes to rank 1, decided in the last round.
    return {QJsonObject{{"Rank", 1},
                        {"PrizeValue", money(t.prizeValue)},
                        {"InRound", t.rounds},
                        {"NickName", QJsonValue::Null}}};
}

}  // namespace

// A missing TourneyType becomes "A", which listed() lets through for every tournament. The
// nickname does not filter the list; it only sets Joined.
QJsonValue WebMethods::tourneyList(const QJsonObject& request) const {
    const QString type = request.value(QStringLiteral("TourneyType")).toString(QStringLiteral("A"));
    const QString player = request.value(QStringLiteral("NickName")).toString();
    QJsonArray rows;
    for (const game::TourneyRow& t : games_.tournaments())
        if (listed(t, type)) rows.append(tourneyRowJson(t, player));
    return rows;
}

// Both ids are turned into numbers before they are compared. An unknown or unreadable id gives an
// empty array, not an error.
QJsonValue WebMethods::tourneyTab(const QString& name, const QJsonObject& request) const {
    const auto id = platform::readNumber(request.value(QStringLiteral("TourId")));
    for (const game::TourneyRow& t : games_.tournaments()) {
        // The check on `id` is needed: two empty optionals are equal, so an unreadable id in the
        // request would otherwise match a tournament whose own id is unreadable.
        if (!id || platform::readNumber(t.tournamentId) != id) continue;
        if (name == QLatin1String("GetRummyTourneyStats")) return stats(t);
        if (name == QLatin1String("GetRummyTourneyStructure")) return structure(t);
        if (name == QLatin1String("GetRummyTourneyJoinPlayerList")) return joinedPlayers(t);
        // No name is checked here because paths() lets only one more through, GetTourneyPrizeList.
        // A tab added there without a branch above would be answered with the prizes.
        return prizes(t);
    }
    return QJsonArray();
}

}  // namespace standin
