#include "table/core/model.h"

#include <QRegularExpression>
#include <cmath>

#include "link/command.h"
#include "platform/failure.h"
#include "platform/json.h"
#include "table/rules/card.h"

namespace table {
namespace {

// A card code from a field; an empty field, junk or a code outside the deck is no card.
std::optional<int> cardOf(const QString& field) {
    const auto card = rules::Card::fromWire(field.trimmed().toStdString());
    return card ? std::optional<int>(card->code()) : std::nullopt;
}

// A whole number from the wire within [low, high]; anything else is none.
std::optional<int> wholeIn(double value, int low, int high) {
    const std::optional<int> whole = platform::wholeIntOf(value);
    if (!whole || *whole < low || *whole > high) return std::nullopt;
    return whole;
}

// A field's card codes split at `sep`; empty parts are no cards, so an empty field is an empty list.
QStringList codesOf(const QString& field, QChar sep) {
    return field.split(sep, Qt::SkipEmptyParts);
}

const wire::Record* recordOf(const wire::SocketEvent& e) {
    return std::get_if<wire::Record>(&e.payload);
}

}  // namespace

Rummy_Model::Rummy_Model(const TableVariant& variant, platform::Clock& clock, platform::Network& network,
                         const wire::CipherKeys& keys, std::unique_ptr<SoundOutput> sound)
    : variant_(variant),
      sound_(variant, std::move(sound)),
      socket_(variant.link, clock, network, keys),
      port_(variant.link.defaultPort),
      gameId_(variant.link.gameId) {
    start_ = clock.after(kStartDelay, [this] { LoadGMVar(); });
    if (variant_.link.logNeedsPermission) socket_.isAllowedLog = true;
    for (const StoreRule& rule : storeRules())
        if (rule.emptyAtStart) put(rule.store, {});
    subscribe();
}

void Rummy_Model::subscribe() {
    for (const Wiring& w : wiring()) {
        if ((w.variants & variant_.bit()) == 0) continue;
        links_ += socket_.on(w.linkEvent, [this, &w](const wire::SocketEvent& e) { handle(w, e); });
    }
    links_ += socket_.serverEndedStay.connect([this](int status) {
        platform::guarded("table model", [&] {
            stayEnd_ = status;
            sound_.StopAll();
            raise(event::STAYENDED);
        });
    });
}

void Rummy_Model::handle(const Wiring& w, const wire::SocketEvent& e) {
    platform::guarded("table model", [&] { (this->*w.handler)(w, e); });
}

// The identity goes to the connection this once; later setters change only what the getters say.
void Rummy_Model::LoadGMVar() {
    socket_.UName = nickName_;
    socket_.TableID = tableId_;
    socket_.MType = moneyType_;
    if (variant_.link.joinsWithTournamentId)
        socket_.TrmntID = tournamentId_;
    else
        socket_.PlayerIP = playerIp_;
    socket_.GM_IP_ADDRESS = host_;
    socket_.GameServerPort = port_;
    socket_.newGameSocketConnection();
}

void Rummy_Model::StartSound() {
    sound_.InitSound(gameId_);
    sound_.isSND = soundOn_;
}

void Rummy_Model::disposeModel() {
    platform::guarded("table dispose", [this] {
        // A table left within its first second must never connect.
        start_.cancel();
        links_.clear();
        std::array<bool, static_cast<std::size_t>(Store::kCount)> kept{};
        for (const StoreRule& rule : storeRules())
            kept[index(rule.store)] = (rule.keptByDisposal & variant_.bit()) != 0;
        for (std::size_t i = 0; i < stores_.size(); ++i)
            if (!kept[i]) stores_[i] = QStringList();
    });
}

void Rummy_Model::showDiscardedCards(int seatId, int cardId) {
    if (seatId < 1 || seatId > kSeats || !rules::Card::fromCode(cardId)) return;
    discards_[static_cast<std::size_t>(seatId - 1)].append(cardId);
    unreported_[static_cast<std::size_t>(seatId - 1)].append(cardId);
}

QList<int> Rummy_Model::getthrowncardINFOArray(int seat) const {
    if (seat < 1 || seat > kSeats) return {};
    return discards_[static_cast<std::size_t>(seat - 1)];
}

// Handlers of link events. Each keeps what the server said, then raises its notification; one that
// finds a payload of another shape ends without raising.

void Rummy_Model::keepRecord(const Wiring& w, const wire::SocketEvent& e) {
    const wire::Record* r = recordOf(e);
    if (!r) return;
    put(w.store, r->list(w.entry));
    raise(w.notice);
}

void Rummy_Model::notifyOnly(const Wiring& w, const wire::SocketEvent&) {
    raise(w.notice);
}

// Counts the records on the table and in the hand. Sub-fields are split at ":" or ","; a record whose
// seat is not one of the table's is no player.
void Rummy_Model::tableInfo(const Wiring& w, const wire::SocketEvent& e) {
    const wire::Record* r = recordOf(e);
    if (!r) return;
    const QStringList fields = r->list(w.entry);
    put(w.store, fields);
    static const QRegularExpression separators(QStringLiteral("[:,]"));
    onTable_ = 0;
    inHand_ = 0;
    for (qsizetype i = 1; i < fields.size(); ++i) {
        const QStringList sub = fields.at(i).split(separators);
        if (!wholeIn(wire::wireNumber(sub, 0), 1, kSeats)) continue;
        if (wire::wireNumber(sub, 3) == 1) ++onTable_;
        if (wire::wireNumber(sub, 4) == 1) ++inHand_;
    }
    raise(w.notice);
}

void Rummy_Model::seatOut(const Wiring& w, const wire::SocketEvent& e) {
    const wire::Record* r = recordOf(e);
    if (!r) return;
    put(w.store, {r->text("SeatOutId").value_or(QString()), r->text("SeatOutName").value_or(QString()),
                  r->text("SeatOutAmt").value_or(QString())});
    raise(w.notice);
}

void Rummy_Model::reloadWith(const Wiring& w, const wire::SocketEvent& e) {
    const wire::Record* r = recordOf(e);
    if (!r) return;
    reloadWith_ = r->text(w.entry);
    raise(w.notice);
}

// Nothing of the offer is kept: the view needs only to hear of it.
void Rummy_Model::reloadForNewRound(const Wiring& w, const wire::SocketEvent& e) {
    if (recordOf(e)) raise(w.notice);
}

void Rummy_Model::watcherSeat(const Wiring& w, const wire::SocketEvent& e) {
    const wire::Record* r = recordOf(e);
    if (!r) return;
    // A seat that is not one of the table's is no seat to ask for.
    watcherSeat_ = wholeIn(r->number(w.entry), 1, kSeats);
    raise(w.notice);
}

void Rummy_Model::joker(const Wiring& w, const wire::SocketEvent& e) {
    const wire::Record* r = recordOf(e);
    if (!r) return;
    const auto code = wholeIn(r->number(w.entry), 0, rules::kPrintedJokerCode);
    jokerCard_ = code;
    if (variant_.keepsRoundText) round_ = r->text(QStringLiteral("StrRound"));
    raise(w.notice);
}

// The dealt hand; a CARDS without its card list keeps the hand there was.
void Rummy_Model::cards(const Wiring& w, const wire::SocketEvent& e) {
    const wire::Record* r = recordOf(e);
    if (!r) return;
    const QStringList fields = r->list(w.entry);
    if (fields.size() < 2) return;
    put(w.store, codesOf(fields.at(1), QLatin1Char(':')));
    raise(w.notice);
}

// The server's grouping of the own hand on coming back: several groups are shown as they are, a single
// group is dealt like a CARDS.
void Rummy_Model::group(const Wiring& w, const wire::SocketEvent& e) {
    const wire::Record* r = recordOf(e);
    if (!r) return;
    const QStringList fields = r->list(w.entry);
    put(w.store, fields);
    if (fields.size() > 2) return raise(event::GROUPDETAILSINFO);
    if (fields.size() == 2 && fields.at(1).size() > 1) {
        const QString& only = fields.at(1);
        put(Store::Cards,
            codesOf(only, only.contains(QLatin1Char(':')) ? QLatin1Char(':') : QLatin1Char(',')));
        raise(event::PLAYINGCARDS);
    }
}

void Rummy_Model::openDeck(const Wiring& w, const wire::SocketEvent& e) {
    const wire::Record* r = recordOf(e);
    if (!r) return;
    const QStringList fields = r->list(w.entry);
    put(w.store, fields.size() > 1 ? codesOf(fields.at(1), QLatin1Char(':')) : QStringList());
    raise(w.notice);
}

// The discard goes on its seat's list before the listeners hear of it.
void Rummy_Model::thrownCard(const Wiring& w, const wire::SocketEvent& e) {
    const wire::Record* r = recordOf(e);
    if (!r) return;
    const QStringList fields = r->list(w.entry);
    put(w.store, fields);
    const auto seat = wholeIn(wire::wireNumber(fields, 1), 1, kSeats);
    const auto card = cardOf(fields.value(2));
    if (seat && card && !unreported_[static_cast<std::size_t>(*seat - 1)].removeOne(*card))
        discards_[static_cast<std::size_t>(*seat - 1)].append(*card);
    raise(w.notice);
}

// The view hears of the loss before the sounds stop.
void Rummy_Model::socketDisconnected(const Wiring& w, const wire::SocketEvent&) {
    raise(w.notice);
    sound_.StopAll();
}

// The plain text of a frame stays in memory for the view to read; it is never written anywhere.
void Rummy_Model::serverText(const Wiring& w, const wire::SocketEvent& e) {
    const QString* text = std::get_if<QString>(&e.payload);
    if (!text) return;
    lastServerText_ = *text;
    raise(w.notice);
}

// The stores are empty and the model detached before the root hears that the table is over.
void Rummy_Model::cashout(const Wiring& w, const wire::SocketEvent&) {
    sound_.StopAll();
    disposeModel();
    raise(w.notice);
}

}  // namespace table
