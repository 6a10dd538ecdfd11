// The lobby command reader: one event per recognised command, with the fields the shell needs.
#include <stdexcept>

#include "link/command.h"
#include "link/lobby_connection.h"
#include "link/lobby_events.h"

namespace wire {
namespace {

// Field `i` of a command that needs it; a missing one ends the handling of the command.
const QString& need(const QStringList& f, int i) {
    // The exception is caught by reporting in checkMainString, which sends its fixed label, so
    // this text does not reach the server.
    if (i >= f.size()) throw std::out_of_range("lobby command lacks a field");
    return f.at(i);
}

// With '(' as the mark, "ann(5)" gives "ann"; a text without the mark comes back whole.
QString upTo(const QString& text, QChar mark) {
    const qsizetype at = text.indexOf(mark);
    return at < 0 ? text : text.left(at);
}

void readUserInfo(const EventSource& out, const QStringList& f) {
    const QString result = f.value(1);
    if (result == QLatin1String("OK")) {
        // need runs before the event is raised, so a reply without field 5 raises no LOGINOK. The
        // explicit optional selects the text kind of RecordValue, which Record::text looks for.
        out.raise(lobby::LOGINOK, Record().set("PlayerName", std::optional<QString>(upTo(need(f, 5), '('))));
    } else if (result == QLatin1String("FAILED") && f.size() > 2) {
        if (f.at(2) == QLatin1String("(@)")) out.raise(lobby::SUSPEND);
        if (f.at(2) == QLatin1String("(#)")) out.raise(lobby::INACTIVE);
    }
    // Tested apart from the result: {"USERINFO", "FAILED", ""} raises INVALID alone, while a
    // command without field 2 does not raise it.
    if (f.size() > 2 && f.at(2).isEmpty()) out.raise(lobby::INVALID);
}

void readCreditInfo(const EventSource& out, const QStringList& f, const QString& nick) {
    for (int i = 1; i < f.size(); i += 2) {
        // Only the odd fields are compared with the name, and the first match ends the search, so
        // a repeated name still raises one event. A command without the name raises nothing.
        if (f.at(i) != nick) continue;
        out.raise(lobby::ADDCREDIT, Record()
                                        .set("CRInfoCR", wireNumber(f, 2))
                                        .set("CashCredit", wireText(f, 3))
                                        .set("TicketCredit", wireText(f, 8)));
        return;
    }
}

void readCashout(const EventSource& out, const QStringList& f, const QString& nick) {
    // value(1) is empty for a missing field and would equal a nickname not yet set; the size test
    // rules that out.
    if (f.value(1) != nick || f.size() < 2) return;
    const QString result = f.value(2);
    if (result == QLatin1String("OK")) {
        out.raise(lobby::COOK);
    } else if (result == QLatin1String("FAILED")) {
        // A failure without a reason throws here and is reported, and raises no event.
        const QString& reason = need(f, 3);
        // The reason is searched, not compared, so extra text round the keyword does no harm. The
        // first keyword found decides.
        if (reason.contains(QLatin1String("INVALIDPASSWORD")))
            out.raise(lobby::COINVALID);
        else if (reason.contains(QLatin1String("INGAME")))
            out.raise(lobby::COINGAME);
        else if (reason.contains(QLatin1String("INSUFFICIENTCREDIT")))
            out.raise(lobby::COINSUFFICIENT);
        else
            out.raise(lobby::COCONNECTERROR);
    }
}

}  // namespace

// Runs inside reporting, so a malformed command costs only its own event. A word that matches no
// branch is ignored.
void DBSocketConnection::checkMainString(const QStringList& f) {
    reporting(QStringLiteral("Check Main Lobby Error"), [&] {
        const QString word = f.value(0);
        if (word == QLatin1String("LOGOUTIP")) {
            raise(lobby::LOGOUTIP);
        } else if (word == QLatin1String("USERINFO")) {
            readUserInfo(*this, f);
        } else if (word == QLatin1String("CREDITINFO")) {
            readCreditInfo(*this, f, NickName);
        } else if (word == QLatin1String("LOGOUT")) {
            // The payload is the whole command with its word at index 0, as for MESSAGE; GAMEINFO
            // drops the word, so its first field is at index 0.
            raise(lobby::LOGOUT, f);
        } else if (word == QLatin1String("CASHOUT")) {
            readCashout(*this, f, NickName);
        } else if (word == QLatin1String("GAMEINFO")) {
            raise(lobby::SAVEGAMEINFO, f.mid(1));
        } else if (word == QLatin1String("IPBANNED")) {
            raise(lobby::IPBANNED);
        } else if (word == QLatin1String("BANNED")) {
            raise(lobby::NICKNAMEBANNED);
        } else if (word == QLatin1String("ADMINCHAT")) {
            // A value such as "1#x" is passed on as "1".
            raise(lobby::ADMINCHAT,
                  Record().set("PlayerRegStatus", std::optional<QString>(upTo(need(f, 1), '#'))));
        } else if (word == QLatin1String("MTOURNAMENTSTARTED")) {
            raise(lobby::MTOURNAMENTSTARTED,
                  Record().set("tourneyID", wireNumber(f, 1)).set("tableID", wireText(f, 4)));
        } else if (word == QLatin1String("MESSAGE")) {
            raise(lobby::ADMINMESSAGE, f);
        }
    });
}

}  // namespace wire
