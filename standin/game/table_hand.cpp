// A hand from its countdown to the turns: the toss, the deal, the cut joker, and each turn's pick and
// discard with its time, extra time and time-out.
#include <algorithm>

#include "game/judge.h"
#include "game/table.h"
#include "platform/json.h"
#include "table/rules/card.h"

namespace standin::game {
namespace {

// Missed turns in a row that put a player out of the hand.
constexpr int kTurnsMissedOut = 3;
constexpr platform::Millis kAwayTurn = 2000;

}  // namespace

void Table::considerStart() {
    if (phase_ != Phase::Waiting) return;
    if (setup_.variant == wire::Variant::Tournament && !gameRunning_) return;
    int ready = 0;
    for (const auto& p : seats_)
        if (p && !p->eliminated &&
            (setup_.variant != wire::Variant::Point || p->chips >= setup_.minLimit || p->autoReload))
            ++ready;
    // Bots play only for people: a table of bots alone waits. A person out of a Pool game still sits
    // there and watches it to its end.
    if (ready >= 2 && humansSeated() > 0) startCountdown();
}

void Table::startCountdown() {
    phase_ = Phase::Countdown;
    broadcast(QStringLiteral("ROUNDSTART"), {QString::number(kind_.startDelay)});
    handStarts_ = clock_.now() + kind_.startDelay + kind_.tossLead;
    handScope_.after(kind_.startDelay + kind_.tossLead, [this] { startHand(); });
}

void Table::cancelCountdown() {
    handScope_.clear();
    phase_ = Phase::Waiting;
    broadcast(QStringLiteral("ERROR"), {QStringLiteral("3005")});
}

void Table::startHand() {
    if (setup_.variant == wire::Variant::Point) {
        for (auto& p : seats_) {
            if (!p || p->chips >= setup_.minLimit || !p->autoReload) continue;
            const double want = (p->bot ? setup_.maxLimit : setup_.minLimit) - p->chips;
            const double amount =
                p->bot ? want : std::min(want, accounts_.balance(p->nick, setup_.realMoney));
            if (amount <= 0) continue;
            if (!p->bot) accounts_.add(p->nick, setup_.realMoney, -amount);
            p->chips += amount;
        }
    }
    const auto eligible = [this](const Player& p) {
        return !p.eliminated && (setup_.variant != wire::Variant::Point || p.chips >= setup_.minLimit);
    };
    int players = 0;
    for (const auto& p : seats_)
        if (p && eligible(*p)) ++players;
    if (players < 2 || humansSeated() == 0) {
        cancelCountdown();
        return;
    }
    if (kind_.handsMakeAGame && !gameRunning_) resetGame();
    gameRunning_ = kind_.handsMakeAGame;
    ++handId_;
    ++dealsInGame_;
    dead_.clear();
    open_.clear();
    finishCard_.reset();
    for (auto& p : seats_) {
        if (!p) continue;
        p->hand.clear();
        p->groups.clear();
        p->inHand = eligible(*p);
        p->dropped = p->declared = p->wrongShow = p->pickedThisHand = p->pickedThisTurn = false;
        p->handPoints = 0;
    }
    phase_ = Phase::Playing;
    turn_ = 0;
    deal();
}

void Table::deal() {
    std::vector<int> inHand;
    for (int i = 0; i < 6; ++i)
        if (seats_[i] && seats_[i]->inHand) inHand.push_back(i + 1);
    // The toss draws from a pack of its own; the highest card starts, the first of equals.
    Cards tossPack = freshShoe();
    tossPack.resize(rules::kPrintedJokerCode);
    random_.shuffle(tossPack);
    int starter = inHand.front();
    int bestRank = -1;
    QStringList toss;
    for (std::size_t i = 0; i < inHand.size(); ++i) {
        const int code = tossPack[i];
        const int rank = code % rules::kRanksPerSuit;
        if (rank > bestRank) bestRank = rank, starter = inHand[i];
        toss.push_back(QStringLiteral("%1:%2").arg(inHand[i]).arg(code));
    }
    toss.last() += QStringLiteral("@%1").arg(starter);
    const auto at = std::find(inHand.begin(), inHand.end(), starter);
    dealer_ = at == inHand.begin() ? inHand.back() : *(at - 1);

    closed_ = freshShoe();
    random_.shuffle(closed_);
    const auto draw = [this] {
        const int code = closed_.back();
        closed_.pop_back();
        return code;
    };
    for (int seatNo : inHand) {
        Player& p = *player(seatNo);
        for (int k = 0; k < kHandSize; ++k)
            p.hand.push_back(draw());
    }
    cut_ = draw();
    wild_ = wildOfCut(cut_);
    open_.push_back(draw());

    sendTableInfo();
    broadcast(QStringLiteral("TOSS"), toss);
    broadcast(QStringLiteral("DEALER"), {QString::number(dealer_)});
    broadcast(QStringLiteral("HANDID"), {QString::number(handId_)});
    const QString round = setup_.variant == wire::Variant::Tournament ? QStringLiteral("Round 1")
                                                                      : QString::number(dealsInGame_);
    broadcast(QStringLiteral("JOKER"), {QString::number(cut_), round});
    for (int seatNo : inHand) {
        Player& p = *player(seatNo);
        p.groups = groupsBySuit(p.hand);
        sendToSeat(seatNo, QStringLiteral("CARDS"), {joinCodes(p.hand, QChar(':'))});
    }
    sendOpenDeck();
    handScope_.after(kind_.dealTime, [this, starter] { startTurn(starter); });
}

void Table::sendOpenDeck() {
    broadcast(QStringLiteral("OPENDECK"),
              open_.empty() ? QStringList() : QStringList{joinCodes(open_, QChar(':'))});
}

void Table::startTurn(int seatNo) {
    Player* p = player(seatNo);
    if (!p || phase_ != Phase::Playing) return;
    turn_ = seatNo;
    p->pickedThisTurn = false;
    turnStarted_ = clock_.now();
    extraRunning_ = false;
    broadcast(QStringLiteral("TURN"),
              {QString::number(seatNo), QString::number(kind_.turnSeconds), QString::number(p->extraLeft)});
    // A tournament player whose link is down when the turn comes is away at once, for a poor network.
    if (setup_.variant == wire::Variant::Tournament && !p->bot && !p->link && !p->away) {
        p->away = true;
        broadcast(QStringLiteral("ERROR"), {QStringLiteral("3014"), QString(), QString::number(seatNo)});
    }
    if (p->away) {
        // An away player's turns pass quickly, without extra time.
        turnTimer_ = clock_.after(kAwayTurn, [this, seatNo] { turnRanOut(seatNo, true); });
        return;
    }
    turnTimer_ = clock_.after(kind_.turnSeconds * kSecond, [this, seatNo] { turnRanOut(seatNo, false); });
    if (p->bot) scheduleBot(seatNo, [this, seatNo] { botTurn(seatNo); });
}

QStringList Table::awaySeats() const {
    QStringList seats;
    for (int s : seatsTaken())
        if (seats_[static_cast<std::size_t>(s - 1)]->away) seats.push_back(QString::number(s));
    return seats;
}

int Table::nextSeatInHand(int after) const {
    for (int step = 1; step <= 6; ++step) {
        const int s = (after - 1 + step) % 6 + 1;
        const auto& p = seats_[static_cast<std::size_t>(s - 1)];
        if (p && p->inHand && !p->dropped) return s;
    }
    return 0;
}

void Table::nextTurn() {
    if (phase_ != Phase::Playing) return;
    const auto left = seatsInHand();
    if (left.size() < 2) {
        endHand(left.empty() ? 0 : left.front());
        return;
    }
    startTurn(nextSeatInHand(turn_));
}

void Table::useExtraTime(Player& p) {
    if (!extraRunning_) return;
    const int used = static_cast<int>((clock_.now() - extraStarted_) / kSecond);
    p.extraLeft = std::max(0, p.extraLeft - used);
    extraRunning_ = false;
}

void Table::turnRanOut(int seatNo, bool extraUsed) {
    Player* p = player(seatNo);
    if (!p || phase_ != Phase::Playing || turn_ != seatNo) return;
    if (!extraUsed && p->extraLeft > 0) {
        extraRunning_ = true;
        extraStarted_ = clock_.now();
        broadcast(QStringLiteral("EXTRATIME"), {QString::number(seatNo), QString::number(p->extraLeft)});
        turnTimer_ = clock_.after(p->extraLeft * kSecond, [this, seatNo] {
            if (Player* q = player(seatNo)) q->extraLeft = 0;
            extraRunning_ = false;
            turnRanOut(seatNo, true);
        });
        return;
    }
    ++p->missedTurns;
    if (p->hand.size() > static_cast<std::size_t>(kHandSize)) {
        // The card picked last goes back to the pile for the player.
        const int code = p->hand.back();
        p->hand.pop_back();
        for (Cards& g : p->groups)
            if (takeCard(g, code)) break;
        open_.push_back(code);
        sendToSeat(seatNo, QStringLiteral("TIMEOUTCARD"), {QString::number(code)});
        broadcast(QStringLiteral("THROWNCARD"), {QString::number(seatNo), QString::number(code)});
        sendOpenDeck();
    }
    if (setup_.variant == wire::Variant::Tournament && !p->bot && !p->away) {
        // A tournament keeps the seat of a player who stops playing: away, until the player is back.
        p->away = true;
        broadcast(QStringLiteral("AWAY"), awaySeats());
    } else if (setup_.variant != wire::Variant::Tournament && p->missedTurns >= kTurnsMissedOut) {
        sendToSeat(seatNo, QStringLiteral("ERROR"), {QStringLiteral("3009")});
        p->missedTurns = 0;
        if (!p->bot) {
            // Turns missed with the link down: at Point the player hears on return that the seat went
            // for a poor network.
            if (!p->link && setup_.variant == wire::Variant::Point) lostOnPoorNetwork_.push_back(p->nick);
            unseat(seatNo);
            return;
        }
    }
    nextTurn();
}

void Table::refillClosedDeck() {
    if (open_.size() < 2) return;
    const int top = open_.back();
    open_.pop_back();
    closed_ = open_;
    random_.shuffle(closed_);
    open_ = {top};
    broadcast(QStringLiteral("RESHUFFLED"));
    sendOpenDeck();
}

bool Table::pick(int seatNo, bool fromOpen) {
    Player* p = player(seatNo);
    if (!p || phase_ != Phase::Playing || turn_ != seatNo || p->pickedThisTurn ||
        p->hand.size() != static_cast<std::size_t>(kHandSize))
        return false;
    if (fromOpen) {
        // A joker on the pile may only be taken as the hand's first open card.
        const bool first =
            open_.size() == 1 && handId_ > 0 &&
            !std::any_of(seats_.begin(), seats_.end(), [](const auto& q) { return q && q->pickedThisHand; });
        if (open_.empty() || (rules::isJoker(*rules::Card::fromCode(open_.back()), wild_) && !first))
            return false;
    } else if (closed_.empty()) {
        refillClosedDeck();
        if (closed_.empty()) return false;
    }
    Cards& from = fromOpen ? open_ : closed_;
    const int code = from.back();
    from.pop_back();
    p->hand.push_back(code);
    p->groups.push_back({code});
    p->pickedThisTurn = p->pickedThisHand = true;
    p->missedTurns = 0;
    const QString pile = fromOpen ? QStringLiteral("O") : QStringLiteral("C");
    for (const auto& w : std::vector(watchers_)) {
        // Only the picker learns which card came off the closed deck.
        const bool shown = fromOpen || w.link == p->link;
        sendTo(w.link, QStringLiteral("RESPCARD"),
               {QString::number(seatNo), pile, shown ? QString::number(code) : QStringLiteral("-1")});
    }
    sendOpenDeck();
    // The last closed card taken: the pile under its top card becomes the closed deck at once.
    if (closed_.empty()) refillClosedDeck();
    return true;
}

Player* Table::cardLeavingTurn(int seatNo, int code) {
    Player* p = player(seatNo);
    if (!p || phase_ != Phase::Playing || turn_ != seatNo ||
        p->hand.size() != static_cast<std::size_t>(kHandSize) + 1 || !takeCard(p->hand, code))
        return nullptr;
    for (Cards& g : p->groups)
        if (takeCard(g, code)) break;
    useExtraTime(*p);
    turnTimer_.cancel();
    return p;
}

bool Table::discard(int seatNo, int code) {
    if (!cardLeavingTurn(seatNo, code)) return false;
    open_.push_back(code);
    broadcast(QStringLiteral("THROWNCARD"), {QString::number(seatNo), QString::number(code)});
    sendOpenDeck();
    nextTurn();
    return true;
}

void Table::reportGroups(int seatNo, const Groups& groups) {
    Player* p = player(seatNo);
    // A report may be stale or sent between a pick and a discard; one that is not the hand is ignored.
    if (!p || !sameCards(flatten(groups), p->hand)) return;
    // `groups` may be the player's own groups, handed back as the declaration: build before replacing.
    Groups kept;
    for (const Cards& g : groups)
        if (!g.empty()) kept.push_back(g);
    p->groups = std::move(kept);
}

}  // namespace standin::game
