/*
 * Turns reply records into the plain texts, colours and flags that the lobby's rows and buttons
 * show. A table record goes straight to its row values. A tournament record is first read into a
 * Tourney, which the lobby keeps so that it can be filtered and later opened, and the row values
 * are made from that. Missing or unreadable fields become empty texts or defaults, but a
 * tournament without a numeric id or a name field is refused with an exception. No call changes
 * anything that a later call sees.
 */
#include "lobby/row_values.h"

#include <QRegularExpression>
#include <stdexcept>

#include "platform/json.h"

namespace lobby {

QString fieldText(const QJsonObject& row, const QString& key) {
    return platform::readText(row.value(key)).value_or(QString());
}

std::optional<QColor> colourCode(const QString& code) {
    // QColor by itself also accepts names such as "red" and short forms such as "#FFF"; the
    // pattern keeps those out.
    static const QRegularExpression form(QStringLiteral("^#[0-9A-Fa-f]{6}$"));
    if (!form.match(code).hasMatch()) return std::nullopt;
    return QColor(code);
}

TableRowValues tableRowValues(const QJsonObject& row, int gameId) {
    TableRowValues v;
    // 12 is GameId's Point. The first two columns draw on different fields by game, in step with
    // the headings that LobbyMC::addHeaders writes.
    const bool point = gameId == 12;
    v.first = fieldText(row, point ? QStringLiteral("PointValue") : QStringLiteral("Minlimit"));
    v.second =
        point ? fieldText(row, QStringLiteral("Minlimit")) + '/' + fieldText(row, QStringLiteral("Maxlimit"))
              : fieldText(row, QStringLiteral("Prize"));
    v.seats = fieldText(row, QStringLiteral("MaxPlayers"));
    const auto seated = platform::readNumber(row, QStringLiteral("PlayerCount"));
    const auto seats = platform::readNumber(row, QStringLiteral("MaxPlayers"));
    // Both counts must be readable for a table to count as full. With PlayerCount 6 and MaxPlayers
    // 6 the row shows "0/6"; with 2 and 6 it shows the record's own Players text.
    v.players = seated && seats && *seated == *seats ? QStringLiteral("0/") + v.seats
                                                     : fieldText(row, QStringLiteral("Players"));
    v.playing = fieldText(row, QStringLiteral("PlayerCount")) + QStringLiteral(" playing");
    // A count that is missing or unreadable is treated like nobody seated.
    v.seating = seated && *seated > 0 ? QStringLiteral("Seating") : QStringLiteral("Open");
    const QString code = fieldText(row, QStringLiteral("ColorCode"));
    // Black on the dark rows would be unreadable: it stands for the ordinary colour, as an empty or a
    // bad code does.
    v.colour = code.compare(QStringLiteral("#000000")) == 0 ? QColor(Qt::white)
                                                            : colourCode(code).value_or(QColor(Qt::white));
    return v;
}

Tourney readTourney(const QJsonObject& row) {
    Tourney t;
    const auto id = platform::readNumber(row, QStringLiteral("TournamentId"));
    // The id must read as a number, while the name need only be present: an empty or null name
    // passes and shows as blank.
    if (!id || !row.contains(QStringLiteral("TournamentName")))
        throw std::runtime_error("tournament row without id or name");
    t.TournamentId = *id;
    // An id that no int holds names no table, as a missing one.
    t.TableId = platform::intOf(platform::readNumber(row, QStringLiteral("TableId"))).value_or(0);
    t.TournamentName = fieldText(row, QStringLiteral("TournamentName"));
    t.EntryFeeText = fieldText(row, QStringLiteral("EntryFee"));
    // The fee is kept twice: as received for the row, and as an amount, which is 0 when it cannot
    // be read.
    t.EntryFee = platform::readNumber(row, QStringLiteral("EntryFee")).value_or(0);
    t.PlayerCount = fieldText(row, QStringLiteral("PlayerCount"));
    t.MaxPlayer = fieldText(row, QStringLiteral("MaxPlayer"));
    t.PrizeValue = fieldText(row, QStringLiteral("PrizeValue"));
    t.StartDateTime = fieldText(row, QStringLiteral("StartDateTime"));
    t.WithRealMoney = fieldText(row, QStringLiteral("WithRealMoney"));
    t.WithTicket = fieldText(row, QStringLiteral("WithTicket"));
    t.Status = fieldText(row, QStringLiteral("Status"));
    t.Joined = platform::readNumber(row, QStringLiteral("Joined")).value_or(0);
    t.ColorCode = fieldText(row, QStringLiteral("ColorCode"));
    // An absent or null Password leaves the member unset. Any other value sets it, even an empty
    // text or one that cannot be read, so such a tournament is shown locked and still opens
    // through the password pop-up.
    const QJsonValue password = row.value(QStringLiteral("Password"));
    if (!password.isNull() && !password.isUndefined())
        t.Password = platform::readText(password).value_or(QString());
    return t;
}

TourneyRowValues tourneyRowValues(const Tourney& t) {
    TourneyRowValues v;
    v.joined = t.Joined == 1;
    v.name = t.TournamentName;
    // Here the ordinary colour is a light grey, not the white of the table rows; black, an empty
    // code and a malformed one all fall back to it.
    v.nameColour = t.ColorCode == QStringLiteral("#000000")
                       ? QColor(0xEA, 0xEA, 0xEA)
                       : colourCode(t.ColorCode).value_or(QColor(0xEA, 0xEA, 0xEA));
    // The test is on the fee's text, so exactly "0.00" becomes "FREE" and anything else is shown
    // as received.
    v.entry = (t.EntryFeeText == QStringLiteral("0.00") ? QStringLiteral("FREE") : t.EntryFeeText) +
              QStringLiteral(" | Players ") + t.PlayerCount + '/' + t.MaxPlayer;
    v.prize = QStringLiteral("Prize : ") + t.PrizeValue;
    v.start = startText(t.StartDateTime);
    v.status = statusText(t.Status);
    v.locked = t.Password.has_value();
    return v;
}

QString startText(const QString& s) {
    // The parts are cut by position, not parsed: in "2024-03-05T18:30:00" the month starts at 5,
    // the day at 8 and the hour at 11. Whatever follows the seconds is dropped.
    const QString year = s.mid(0, 4), month = s.mid(5, 2), day = s.mid(8, 2);
    const QString hourText = s.mid(11, 2), minutes = s.mid(14, 2), seconds = s.mid(17, 2);
    const int hour = hourText.toInt();
    // A morning hour keeps its digits as received, so "09" stays "09", while "21" is rewritten as
    // "9".
    QString hourShown = hourText;
    QString ending = QStringLiteral(" AM");
    if (hour >= 12) {
        // Noon is 12 on a twelve-hour clock, not 0.
        hourShown = QString::number(hour == 12 ? 12 : hour - 12);
        ending = QStringLiteral(" PM");
    }
    return day + '-' + month + '-' + year + ' ' + hourShown + ':' + minutes + ':' + seconds + ending;
}

QString statusText(const QString& status) {
    if (status == QStringLiteral("Complete")) return QStringLiteral("Completed");
    if (status == QStringLiteral("Cancel")) return QStringLiteral("Cancelled");
    if (status == QStringLiteral("RegEnd") || status == QStringLiteral("Scheduled"))
        return QStringLiteral("Starting soon");
    if (status == QStringLiteral("Run")) return QStringLiteral("Running");
    if (status == QStringLiteral("SeatFull")) return QStringLiteral("Seats Full");
    if (status == QStringLiteral("NotStart")) return QStringLiteral("Announced");
    if (status == QStringLiteral("RegStart")) return QStringLiteral("Registering");
    // A code not listed above is shown as it came, so a new one stays visible in the list.
    return status;
}

QString registerLabel(const QString& status, bool registered) {
    static const QStringList known = {"NotStart",  "RegStart", "SeatFull", "RegEnd",
                                      "Scheduled", "Run",      "Complete", "Cancel"};
    // These two come before the test of `registered`, because a finished or cancelled tournament
    // offers neither a seat nor a withdrawal.
    if (status == QStringLiteral("Complete")) return QStringLiteral("Completed");
    if (status == QStringLiteral("Cancel")) return QStringLiteral("Cancelled");
    const bool closed = status == QStringLiteral("RegEnd") || status == QStringLiteral("Scheduled");
    // For a registered player, closed registration or a running game means taking the seat;
    // NotStart, RegStart, SeatFull and unknown words leave withdrawal.
    if (registered)
        return closed || status == QStringLiteral("Run") ? QStringLiteral("Take Seat")
                                                         : QStringLiteral("Unregister");
    // A word this client does not know offers nothing to join: a blank button, which does nothing.
    if (!known.contains(status)) return QString();
    if (status == QStringLiteral("NotStart")) return QStringLiteral("Registration Not Open");
    if (status == QStringLiteral("RegStart")) return QStringLiteral("Register");
    if (status == QStringLiteral("SeatFull")) return QStringLiteral("Seat Full");
    if (closed) return QStringLiteral("Regn.Closed");
    // Run is the one known word still left at this point.
    return QStringLiteral("Running");
}

QString upTo(const QString& text, const QString& word) {
    // The search is case-sensitive and takes the first match: "500 Cash + 20 Cash" up to " Cash"
    // gives "500".
    const qsizetype at = text.indexOf(word);
    return at < 0 ? text : text.left(at);
}

std::vector<Tourney> filterByStatus(const std::vector<Tourney>& rows, const StatusFilter& f) {
    // `all` overrides the other flags and keeps the received order.
    if (f.all) return rows;
    const auto group = [&rows](std::initializer_list<const char*> words) {
        std::vector<Tourney> out;
        for (const Tourney& t : rows)
            for (const char* w : words)
                if (t.Status == QLatin1String(w)) out.push_back(t);
        return out;
    };
    std::vector<Tourney> out;
    const auto join = [&out](const std::vector<Tourney>& part) {
        out.insert(out.end(), part.begin(), part.end());
    };
    // The groups are joined in this fixed order: with `running` and `announced` both set, running
    // rows come before announced ones however `rows` mixes them. Inside a group the received order
    // stays. No word belongs to two groups, so a row is not added twice.
    if (f.running) join(group({"Run", "RegEnd", "Scheduled"}));
    if (f.registering) join(group({"RegStart"}));
    if (f.announced) join(group({"NotStart"}));
    if (f.finished) join(group({"Complete"}));
    if (f.cancelled) join(group({"Cancel"}));
    // Empty when no flag is set; a status that is in no group appears through `all` alone.
    return out;
}

QString plainNumber(double value) {
    return platform::printNumber(value);
}

}  // namespace lobby
