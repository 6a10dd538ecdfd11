/*
 * Turns a web request into a JSON answer: answer() checks the path against the list of known ones,
 * parses the body and cuts the path down to a bare method name, which method() then dispatches.
 * The table methods read the current rows from the games at each request and keep no copy, so an
 * answer shows the tables as they are at that moment. The avatars are the one thing a request
 * changes here. The tournament methods are reached from the same dispatch but defined in
 * web_tourneys.cpp.
 */
#include "web_methods.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <map>

#include "platform/json.h"

namespace standin {
namespace {

constexpr int kBadRequest = 400, kNotFound = 404;
// Stakes, by what a hand can cost: a Point table's point value times the most points a hand can lose,
// else the entry fee.
constexpr double kMostPoints = 80, kLowBelow = 100, kHighFrom = 1000;
// Real-money rows stand out in gold; the rest take the list's ordinary colour.
const QString kRealColour = QStringLiteral("#F2C94C"), kPlayColour = QStringLiteral("#000000");
// The client details' fields; the last, the cashier page, stays empty: there is no cashier here.
constexpr int kClientDetailFields = 7;

enum class Stake { Low, Medium, High };

Stake stakeOf(const game::TableRow& t) {
    const double cost = t.variant == wire::Variant::Point ? t.pointValue * kMostPoints : t.minLimit;
    return cost < kLowBelow ? Stake::Low : cost < kHighFrom ? Stake::Medium : Stake::High;
}

// A filter that is missing, or is not a boolean, counts as switched on, so a request that leaves
// it out hides nothing.
bool flag(const QJsonObject& o, const char* key) {
    return o.value(QLatin1String(key)).toBool(true);
}

// Whether `t` is on the list that the filters of `request` ask for.
bool wanted(const game::TableRow& t, const QJsonObject& request) {
    // Without a readable GameID no table matches and the list comes back empty.
    const auto gameId = platform::readInteger(request.value(QStringLiteral("GameID")));
    if (!gameId || *gameId != wire::linkOf(t.variant).gameId) return false;
    // Only "R" asks for real money; any other value, or none, asks for play money.
    if (t.realMoney != (request.value(QStringLiteral("MoneyType")).toString() == QLatin1String("R")))
        return false;
    if (t.variant == wire::Variant::Pool) {
        // Unlike the other filters these two default to false. With neither set, or both, pools of
        // 101 and 201 are shown; with one set, only that type is. A pool of another type passes
        // only when neither is set.
        const bool is101 = request.value(QStringLiteral("Is101Type")).toBool(),
                   is201 = request.value(QStringLiteral("Is201Type")).toBool();
        if ((is101 || is201) && !((is101 && t.poolType == 101) || (is201 && t.poolType == 201))) return false;
    }
    // Any size other than two falls under the six-player filter.
    if (!flag(request, t.maxPlayers == 2 ? "IsTwoPlayer" : "IsSixPlayer")) return false;
    switch (stakeOf(t)) {
        case Stake::Low:
            return flag(request, "IsLowStk");
        case Stake::Medium:
            return flag(request, "IsMediumStk");
        case Stake::High:
            break;
    }
    return flag(request, "IsHighStk");
}

// An id that reads as a number goes out as a JSON number, any other as text, so no id is lost.
QJsonValue idValue(const QString& id) {
    const auto n = platform::readNumber(id);
    return n ? QJsonValue(*n) : QJsonValue(id);
}

// The seats go out twice, as two numbers and as ready text such as "2/6".
QJsonObject tableRowJson(const game::TableRow& t) {
    return {{"Tableid", idValue(t.tableId)},
            {"PointValue", t.pointValue},
            {"MaxPlayers", t.maxPlayers},
            {"PlayerCount", t.playerCount},
            {"Players", QStringLiteral("%1/%2").arg(t.playerCount).arg(t.maxPlayers)},
            {"Minlimit", t.minLimit},
            {"Maxlimit", t.maxLimit},
            {"Prize", t.prize},
            {"ColorCode", t.realMoney ? kRealColour : kPlayColour}};
}

QString moneyType(bool realMoney) {
    return realMoney ? QStringLiteral("R") : QStringLiteral("P");
}

// Empty when the key is missing or its value does not read as text; the callers treat both alike.
QString textOf(const QJsonObject& o, const char* key) {
    return platform::readText(o.value(QLatin1String(key))).value_or(QString());
}

}  // namespace

WebMethods::WebMethods(game::Games& games, const wire::CipherKeys& keys, QString version)
    : games_(games), cipher_(keys), version_(std::move(version)) {}

// Decides what can be reached: answer() refuses a path that is not here before method() sees it. A
// new method needs its name here as well as a branch in the dispatch.
QStringList WebMethods::paths() {
    QStringList all;
    for (const char* m :
         {"getclientversion", "GetMyTable", "GetRummyDataWithFilters", "getfreetable", "GetTourneyLobbyData",
          "GetRummyTourneyStats", "GetRummyTourneyStructure", "GetRummyTourneyJoinPlayerList",
          "GetTourneyPrizeList", "GetPlayerAvatar", "SetPlayerAvatar"})
        all << kWebApiPath + QLatin1String(m);
    // These two have a tail after the method's name, which answer() cuts off again.
    for (const char* m : {"GetMyIP", "GetClientDetails"})
        all << kClientServicePath + QLatin1String(m) + kClientServiceTail;
    return all;
}

// The path is judged before the body, so an unknown path gives 404 even with a broken body. A body
// that is not JSON, or is JSON but not an object, gives 400.
WebAnswer WebMethods::answer(const QString& path, const QByteArray& body, const QHostAddress& peer) {
    if (!paths().contains(path)) return {kNotFound, {}};
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(body, &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject()) return {kBadRequest, {}};
    // The path is a known one by now, so it starts with one of the two prefixes; if it is not the
    // first, it is the second.
    QString name =
        path.startsWith(kWebApiPath) ? path.mid(kWebApiPath.size()) : path.mid(kClientServicePath.size());
    if (name.endsWith(kClientServiceTail)) name.chop(kClientServiceTail.size());
    return {200, platform::printJson(method(name, doc.object(), peer))};
}

// Names arrive already checked against paths(). Whatever no branch takes is one of the tournament
// tabs and falls through to tourneyTab().
QJsonValue WebMethods::method(const QString& name, const QJsonObject& request, const QHostAddress& peer) {
    if (name == QLatin1String("getclientversion")) return version_ + QStringLiteral("#Y");
    if (name == QLatin1String("GetMyIP")) {
        QHostAddress plain(peer.toIPv4Address());
        return cipher_.encrypt((plain.isNull() ? peer : plain).toString());
    }
    if (name == QLatin1String("GetClientDetails")) {
        // Seven empty strings with only the first filled in, so the joined text is the name
        // followed by six bars. The count of bars tells the reader where each field is, so the
        // empty fields must stay.
        QStringList fields(kClientDetailFields);
        fields[0] = QStringLiteral("rummy-standin");
        return cipher_.encrypt(fields.join(QLatin1Char('|')));
    }
    if (name == QLatin1String("GetMyTable")) return activeTables(request);
    if (name == QLatin1String("GetRummyDataWithFilters")) return tableList(request);
    if (name == QLatin1String("getfreetable")) return freeTable(request);
    if (name == QLatin1String("GetTourneyLobbyData")) return tourneyList(request);
    if (name == QLatin1String("GetPlayerAvatar")) return avatars_.base64Of(textOf(request, "PlayerName"));
    if (name == QLatin1String("SetPlayerAvatar")) {
        avatars_.store(textOf(request, "PlayerName"), textOf(request, "Avatar"));
        return QStringLiteral("OK");
    }
    return tourneyTab(name, request);
}

QJsonValue WebMethods::tableList(const QJsonObject& request) const {
    QJsonArray rows;
    for (const game::TableRow& t : games_.tables())
        if (wanted(t, request)) rows.append(tableRowJson(t));
    return rows;
}

QJsonValue WebMethods::activeTables(const QJsonObject& request) const {
    const QString player = textOf(request, "PlayerName");
    QJsonArray rows;
    // Needed because splitting an empty player list gives one empty string: a blank name would
    // otherwise match every table where nobody sits.
    if (player.isEmpty()) return rows;
    for (const game::TableRow& t : games_.tables()) {
        // A tournament table is taken again from the tournament's details, never reopened.
        if (t.variant == wire::Variant::Tournament) continue;
        // Compared name by name, not as a piece of text, so "ann" is not found at a table where
        // only "joanna" sits.
        if (!t.players.split(QLatin1Char(',')).contains(player)) continue;
        rows.append(QJsonObject{{"GameID", wire::linkOf(t.variant).gameId},
                                {"Tableid", idValue(t.tableId)},
                                {"MoneyType", moneyType(t.realMoney)}});
    }
    return rows;
}

QJsonValue WebMethods::freeTable(const QJsonObject& request) const {
    const QString asked = textOf(request, "TableID");
    QJsonArray rows;
    // The games choose the table; this method only looks up its row afterwards to learn the kind
    // of money. The answer has one row, or none when no id was asked for, no table is free or the
    // id is not among the rows.
    const QString free = asked.isEmpty() ? QString() : games_.freeTable(asked);
    if (free.isEmpty()) return rows;
    for (const game::TableRow& t : games_.tables()) {
        if (t.tableId != free) continue;
        rows.append(QJsonObject{{"Tableid", idValue(free)}, {"MoneyType", moneyType(t.realMoney)}});
        break;
    }
    return rows;
}

}  // namespace standin
