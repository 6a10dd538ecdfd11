// The game command reader: each command the variant knows becomes one event for the table model, or ends
// the player's stay at the table.
#include <limits>
#include <vector>

#include "link/command.h"
#include "link/game_connection.h"
#include "link/game_events.h"

namespace wire {
namespace {

// Each of the four is a single bit, 1, 2, 4 and 8, taken from the variant descriptions. The lookup
// in checkGameString tests a row's mask against variant_.bit, so no two variants may share a bit.
constexpr unsigned P = kPointLink.bit, D = kDealLink.bit, L = kPoolLink.bit, T = kTournamentLink.bit;
constexpr unsigned All = P | D | L | T;

// What a command's one record holds.
enum class Shape {
    Whole,    // the entry holds the whole command
    None,     // no payload
    Number1,  // field 1 as a number
    Text1,    // field 1 as text
    Joker,    // jkCard, and at some tables the round
    SeatOut,  // three texts
};

// Ties a command word to its event, its record entry and the variants that accept it. The entry
// name is used only for Whole, Number1 and Text1; payloadOf sets fixed names for Joker and
// SeatOut, and nothing for None.
struct Row {
    const char* word;
    // A reference, not a copy, so the string it names must outlive the table.
    const QString& event;
    const char* entry;
    Shape shape;
    unsigned variants;
};

// The rows are built on the first call and kept from then on. No word has two rows, so their order
// does not affect the result. RUMMY, WINNERPOINT and REJOIN share the entry name "rummy", so a
// listener must tell them apart by event type. LOGGEDOUT is listed for Point alone, because the
// other variants end the stay on it before the table is searched.
const std::vector<Row>& commandTable() {
    static const std::vector<Row> rows{
        {"TABLEDETAILS", game::TABLETYPE, "tbltype", Shape::Whole, All},
        {"TBLINFO", game::TABLEINFO, "isUserInfo", Shape::Whole, All},
        {"CREDITINFO", game::CREDITINFO, "iscreditInfo", Shape::Whole, All},
        {"BANK", game::BANKINFO, "bank", Shape::Whole, All},
        {"SEATUNRESERVED", game::SEATUNRESERVEDINFO, "unreserved", Shape::Whole, All},
        {"WAITRANK", game::WAITRANKINFO, "waitingNo", Shape::Whole, P},
        {"SEATRESERVED", game::SEATRESERVEDINFO, "reserved", Shape::Whole, P},
        {"SEATRESERVEDRES", game::SEATRESERVEDRESINFO, "reservedres", Shape::Whole, P},
        {"RELOADWITH", game::RELOADWITH_M, "ReloadWith", Shape::Text1, P},
        {"RELOADFORNEWROUND", game::RELOADFORNEWROUND, "ReloadForNewTimer", Shape::Text1, P},
        {"SEATOUT", game::SEATOUTID, "", Shape::SeatOut, P},
        {"DISCONNECTPLAYER", game::DISCONNECTPLAYERINFO, "disconplyr", Shape::Whole, D | L | T},
        {"CONNECTPLAYER", game::CONNECTPLAYERINFO, "conplyr", Shape::Whole, D | L | T},
        {"WATCHERSEAT", game::SETWATCHERSEATINFO, "WtchrSeat", Shape::Number1, L},
        {"AWAY", game::PLAYERAWAYINFO, "plyraway", Shape::Whole, T},
        {"IAMBACK", game::PLAYERBACKINFO, "plyrback", Shape::Whole, T},
        {"MSG", game::CHATMESSAGEINFO, "chat", Shape::Whole, P | D | L},
        {"CHATSETTINGS", game::CHATSETTINGS, "ChatSettings", Shape::Whole, P | D | L},
        {"ROUNDSTART", game::ROUNDINFO, "Round", Shape::Whole, All},
        {"TOSS", game::TOSSINFO, "Toss", Shape::Whole, All},
        {"DEALER", game::DEALERINFO, "dealer", Shape::Whole, All},
        {"HANDID", game::HANDIDINFO, "Handid", Shape::Whole, All},
        {"JOKER", game::JOKERINFO, "jkCard", Shape::Joker, All},
        {"CARDS", game::CARDSINFO, "playCards", Shape::Whole, All},
        {"GROUP", game::GROUPINFO, "Group", Shape::Whole, All},
        {"RESHUFFLED", game::RESHUFFLEDINFO, "reshuffled", Shape::Whole, All},
        {"TURN", game::TURNSINFO, "urturn", Shape::Whole, All},
        {"EXTRATIME", game::EXTRATIMEINFO, "extratime", Shape::Whole, All},
        {"OPENDECK", game::OPENCARDINFO, "opencard", Shape::Whole, All},
        {"RESPCARD", game::RESPCARDINFO, "respcard", Shape::Whole, All},
        {"THROWNCARD", game::THROWNCARDINFO, "thrncard", Shape::Whole, All},
        {"TIMEOUTCARD", game::TIMEOUTCARDINFO, "timeoutcard", Shape::Whole, All},
        {"DROP", game::DROPINFO, "drop", Shape::Whole, All},
        {"DECLARE", game::DECLAREINFO, "declare", Shape::Whole, All},
        {"ARRANGECARDS", game::ARRANGEINFO, "arrange", Shape::Whole, All},
        {"DECLARATIONTIMEOUT", game::TIMEOUTINFO, "endoftime", Shape::Whole, All},
        {"ARRANGECARDTIMEOUT", game::ARRANGETIMEOUTINFO, "arrangetime", Shape::Whole, All},
        {"FORCEDECLARE", game::FORCEDECLAREINFO, "Forced", Shape::Whole, All},
        {"RUMMY", game::RUMMYINFO, "rummy", Shape::Whole, All},
        {"WINNERPOINT", game::WINNERPOINTINFO, "rummy", Shape::Whole, All},
        {"SHOWWINNER", game::SHOWWINNERINFO, "Winner", Shape::Whole, D | L | T},
        {"SCOREBOARD", game::SCOREBOARDINFO, "scoreboard", Shape::Whole, D | T},
        {"REJOIN", game::REJOININFO, "rummy", Shape::Whole, L},
        {"ASKFORDEAL", game::ASKFORDEALRECEIVED, "", Shape::None, L},
        {"CONFIRMDEAL", game::DEALINGRECEIVED, "", Shape::None, L},
        {"ERROR", game::ERRORINFO, "ErrorArr", Shape::Whole, All},
        {"TANGO", game::TANGOINFO, "", Shape::None, All},
        {"LOGGEDOUT", game::LOGGEDOUTINFO, "logout", Shape::Whole, P},
    };
    return rows;
}

// In the chained returns, set gives back a reference to the temporary Record, which is copied into
// the Payload before the temporary is destroyed.
Payload payloadOf(const Row& row, const QStringList& cmd, const VariantLink& variant) {
    switch (row.shape) {
        case Shape::None:
            return {};
        case Shape::Whole:
            // The list keeps the command word at index 0, so a listener finds the first field at
            // index 1.
            return Record().set(row.entry, cmd);
        case Shape::Number1:
            return Record().set(row.entry, wireNumber(cmd, 1));
        case Shape::Text1:
            return Record().set(row.entry, wireText(cmd, 1));
        case Shape::Joker: {
            // The cut card: an empty field is no card (as a number it would read as 0, the two of clubs).
            Record r;
            // Only a field that is present and blank counts as empty: {"JOKER", " "} gives NaN,
            // while a missing field is left to wireNumber.
            const bool empty = cmd.size() > 1 && cmd.at(1).trimmed().isEmpty();
            r.set("jkCard", empty ? std::numeric_limits<double>::quiet_NaN() : wireNumber(cmd, 1));
            // A Point record has no StrRound entry, so has("StrRound") is false there.
            if (variant.variant != Variant::Point) r.set("StrRound", wireText(cmd, 2));
            return r;
        }
        case Shape::SeatOut:
            return Record()
                .set("SeatOutId", wireText(cmd, 1))
                .set("SeatOutName", wireText(cmd, 2))
                .set("SeatOutAmt", wireText(cmd, 3));
    }
    return {};
}

}  // namespace

// Words that can end the stay are tested before the table, so they never raise a table event once
// they have done so.
void Rummy_GMSocketConnection::checkGameString(const QStringList& cmd) {
    // An empty list yields an empty word and is dropped. Trimming affects the lookup only: " TOSS"
    // finds its row at a Point table, but the payload keeps the space; at a Deal table the same
    // word matches nothing.
    const QString word = variant_.trimsCommandWord ? cmd.value(0).trimmed() : cmd.value(0);
    if (word.isEmpty()) return;
    if (word == QLatin1String("LOGOUT") || word == QLatin1String("ALREADY_LOGIN")) return cashOut(0);
    if (word == QLatin1String("SUSPEND")) {
        // The name must match exactly. A SUSPEND for somebody else, or one without a name, is
        // dropped.
        if (cmd.size() > 1 && cmd.at(1) == UName) cashOut(1);
        return;
    }
    if (word == QLatin1String("GAMEDISABLE")) return cashOut(2);
    // At a Point table the test fails and LOGGEDOUT goes on to its row below as an ordinary event.
    if (word == QLatin1String("LOGGEDOUT") && variant_.loggedOutEndsStay) return GameExit();
    for (const Row& row : commandTable()) {
        // For example, SCOREBOARD has the mask 2 | 8 = 10; at a Pool table 10 & 4 is 0, so the row
        // is skipped. A word with no fitting row raises nothing.
        if ((row.variants & variant_.bit) == 0 || word != QLatin1String(row.word)) continue;
        raise(row.event, payloadOf(row, cmd, variant_));
        return;
    }
}

}  // namespace wire
