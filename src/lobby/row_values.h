#pragma once
// What each lobby row shows, worked out from one reply record: plain values, so that a row never has to
// take a text apart, and a "*" or any other character in a name is just part of the name.

#include <QColor>
#include <QJsonObject>
#include <QString>
#include <optional>
#include <vector>

namespace lobby {

// The text of a field as received: a JSON text unchanged, a number in its shortest form; empty when
// the field is missing or holds something else.
QString fieldText(const QJsonObject& row, const QString& key);

// A colour code "#RRGGBB"; none when the code is anything else.
std::optional<QColor> colourCode(const QString& code);

// One table of the table list.
struct TableRowValues {
    QString first;   // point value, or entry fee at Deal and Pool tables
    QString second;  // limits, or prize
    QString seats;
    QString players;  // "0/6" for a full table, otherwise the players text
    QString playing;  // "2 playing"
    QString seating;  // "Seating" or "Open"
    QColor colour;    // the text colour; white unless the row names another
};
TableRowValues tableRowValues(const QJsonObject& row, int gameId);

// One tournament of the tournament list, as read from its reply record.
struct Tourney {
    double TournamentId = 0;
    int TableId = 0;
    QString TournamentName;
    QString EntryFeeText;
    double EntryFee = 0;
    QString PlayerCount, MaxPlayer, PrizeValue, StartDateTime;
    QString WithRealMoney, WithTicket;
    QString Status;
    double Joined = 0;
    QString ColorCode;
    std::optional<QString> Password;  // none when the tournament has none
};
// Throws std::runtime_error when the record lacks an id or a name.
Tourney readTourney(const QJsonObject& row);

struct TourneyRowValues {
    bool joined = false;
    QString name;
    QColor nameColour;
    QString entry;  // "FREE | Players 3/50"
    QString prize;  // "Prize : 1000"
    QString start;
    QString status;
    bool locked = false;
};
TourneyRowValues tourneyRowValues(const Tourney& t);

// "2024-03-05T18:30:00" as "05-03-2024 6:30:00 PM".
QString startText(const QString& startDateTime);
// What a status code shows in the list.
QString statusText(const QString& status);
// The register button's label: blank for a status word it does not know, unless the player is
// registered, who may always withdraw.
QString registerLabel(const QString& status, bool registered);

// A field of the details tabs taken up to a word (the whole text when the word is absent).
QString upTo(const QString& text, const QString& word);

// The status filter of the tournament list.
struct StatusFilter {
    bool all = true, running = false, registering = false, announced = false, finished = false,
         cancelled = false;
};
std::vector<Tourney> filterByStatus(const std::vector<Tourney>& rows, const StatusFilter& filter);

// A number as the pop-ups write it: 100 for 100.00, 50.5 for 50.50.
QString plainNumber(double value);

}  // namespace lobby
