// Games of several hands: Deal's fixed number of deals, Pool's elimination with its rejoin and split of
// the prize, and a tournament table's game to its winner.
#include <algorithm>

#include "game/table.h"
#include "platform/json.h"

namespace standin::game {
namespace {

// Pool: a player out of the game may buy back in while the highest score is below this share of the limit.
constexpr double kRejoinShare = 0.8;
// Pool: a split of the prize is offered to this few players.
constexpr int kMostSplitters = 3;
constexpr platform::Millis kSplitVoteTime = 15000;
// The players' stay at a finished tournament's table ends once its win panel has had its time.
constexpr platform::Millis kStayAfterTournament = 25000;

}  // namespace

using platform::printNumber;

double Table::prize() const {
    if (setup_.variant == wire::Variant::Point) return 0;
    if (setup_.variant == wire::Variant::Tournament) return setup_.tournamentPrize;
    return setup_.entryFee * setup_.maxPlayers * (1 - setup_.rakePercent / 100.0);
}

void Table::resetGame() {
    dealsInGame_ = 0;
    rejoinOffered_.clear();
    for (auto& p : seats_) {
        if (!p) continue;
        p->score = 0;
        p->eliminated = false;
        p->extraLeft = kind_.extraSeconds;
        p->dealScores.clear();
        if (setup_.variant == wire::Variant::Deal) p->chips = kMostPoints * setup_.dealCount;
    }
}

bool Table::gameIsOver() const {
    int active = 0;
    for (const auto& p : seats_)
        if (p && !p->eliminated) ++active;
    if (active < 2) return true;
    if (setup_.variant == wire::Variant::Pool) return false;
    return dealsInGame_ >= setup_.dealCount;
}

void Table::endGame() {
    // The winner: Pool's last player standing (or the lowest score), else the most chips.
    int winner = 0;
    for (int s : seatsTaken()) {
        const Player& p = *player(s);
        if (p.eliminated) continue;
        if (winner == 0) {
            winner = s;
            continue;
        }
        const Player& w = *player(winner);
        if (setup_.variant == wire::Variant::Pool ? p.score < w.score : p.chips > w.chips) winner = s;
    }
    gameRunning_ = false;
    if (setup_.variant == wire::Variant::Tournament) {
        std::vector<int> order = seatsTaken();
        std::stable_sort(order.begin(), order.end(),
                         [this](int a, int b) { return player(a)->chips > player(b)->chips; });
        QStringList names;
        for (std::size_t i = 0; i < order.size(); ++i) {
            const Player& p = *player(order[i]);
            names.push_back(p.nick);
            const bool first = i == 0;
            if (first && !p.bot) accounts_.add(p.nick, true, setup_.tournamentPrize);
            sendToSeat(order[i], QStringLiteral("SHOWWINNER"),
                       {QStringLiteral("0"), printNumber(first ? setup_.tournamentPrize : 0),
                        first ? QStringLiteral("Y") : QStringLiteral("N"), QStringLiteral("Y"),
                        QString::number(i + 1)});
        }
        phase_ = Phase::Over;
        if (onTournamentOver) onTournamentOver(names);
        tableScope_.after(kStayAfterTournament, [this] {
            for (const Watcher& w : std::vector(watchers_)) {
                sendTo(w.link, QStringLiteral("LOGGEDOUT"), {w.nick});
                drop(w.link);
            }
        });
        return;
    }
    const Player* w = player(winner);
    if (w && !w->bot) accounts_.add(w->nick, setup_.realMoney, prize());
    if (w) offerPlayAgain(winner);
}

// The game's winner is shown with the offer to play again; people watch now and may sit for the next
// game, the bots stay, and the next game's countdown waits out the offer.
void Table::offerPlayAgain(int winnerSeat) {
    const Player& w = *player(winnerSeat);
    broadcast(QStringLiteral("SHOWWINNER"),
              {w.nick, printNumber(setup_.variant == wire::Variant::Pool ? w.score : w.chips),
               QStringLiteral("Y")});
    // Pool tells each watcher who never sat here a free seat to ask for when taking up the offer.
    std::vector<Listener*> watching;
    for (const Watcher& v : watchers_)
        if (seatOf(v.link) == 0) watching.push_back(v.link);
    for (int s : seatsTaken())
        if (!player(s)->bot) seats_[static_cast<std::size_t>(s - 1)].reset();
    if (setup_.variant == wire::Variant::Pool) {
        int seat = 0;
        for (Listener* link : watching) {
            while (++seat <= setup_.maxPlayers && seats_[static_cast<std::size_t>(seat - 1)]) {
            }
            if (seat > setup_.maxPlayers) break;
            sendTo(link, QStringLiteral("WATCHERSEAT"), {QString::number(seat)});
        }
    }
    phase_ = Phase::Offer;
    handScope_.after(kind_.offerTime, [this] {
        phase_ = Phase::Waiting;
        sendTableInfo();
        considerStart();
    });
}

void Table::offerRejoins() {
    int highest = 0;
    std::vector<int> active;
    for (int s : seatsTaken())
        if (!player(s)->eliminated) active.push_back(s), highest = std::max(highest, player(s)->score);
    for (int s : seatsTaken()) {
        Player& p = *player(s);
        if (!p.eliminated || p.bot || std::count(rejoinOffered_.begin(), rejoinOffered_.end(), s)) continue;
        if (highest >= setup_.poolType * kRejoinShare) continue;
        rejoinOffered_.push_back(s);
        sendRejoinOffer(s);
    }
    // A split is offered to the few left once somebody is out of the game.
    const bool someoneOut = active.size() < seatsTaken().size();
    if (someoneOut && active.size() >= 2 && static_cast<int>(active.size()) <= kMostSplitters)
        for (int s : active)
            sendToSeat(s, QStringLiteral("ASKFORDEAL"));
}

void Table::sendRejoinOffer(int seatNo) {
    int highest = 0;
    for (const auto& q : seats_)
        if (q && !q->eliminated) highest = std::max(highest, q->score);
    const Player& p = *player(seatNo);
    sendToSeat(seatNo, QStringLiteral("REJOIN"),
               {QString::number(highest + 1), printNumber(setup_.entryFee),
                printNumber(accounts_.balance(p.nick, setup_.realMoney))});
}

bool Table::rejoinOpen(int seatNo) const {
    return std::count(rejoinOffered_.begin(), rejoinOffered_.end(), seatNo) > 0 &&
           (phase_ == Phase::Results || phase_ == Phase::Waiting || phase_ == Phase::Countdown);
}

void Table::askForSplit(Listener* link) {
    const int seatNo = seatOf(link);
    const Player* p = player(seatNo);
    if (!p || p->eliminated || setup_.variant != wire::Variant::Pool) return;
    if (phase_ != Phase::Results && phase_ != Phase::Countdown) return;
    if (phase_ == Phase::Countdown) broadcast(QStringLiteral("ERROR"), {QStringLiteral("3005")});
    handScope_.clear();
    phase_ = Phase::SplitVote;
    splitYes_ = {seatNo};
    for (int s : seatsTaken()) {
        Player& q = *player(s);
        if (q.eliminated) continue;
        if (q.bot)
            splitYes_.push_back(s);
        else if (s != seatNo)
            sendToSeat(s, QStringLiteral("CONFIRMDEAL"));
    }
    handScope_.after(kSplitVoteTime, [this] { finishSplit(false); });
    voteSplit(link, QStringLiteral("Y"));
}

void Table::voteSplit(Listener* link, const QString& vote) {
    const int seatNo = seatOf(link);
    if (phase_ != Phase::SplitVote || seatNo == 0) return;
    if (vote != QLatin1String("Y")) {
        finishSplit(false);
        return;
    }
    if (!std::count(splitYes_.begin(), splitYes_.end(), seatNo)) splitYes_.push_back(seatNo);
    for (int s : seatsTaken())
        if (!player(s)->eliminated && !std::count(splitYes_.begin(), splitYes_.end(), s)) return;
    finishSplit(true);
}

void Table::finishSplit(bool agreed) {
    if (phase_ != Phase::SplitVote) return;
    handScope_.clear();
    if (!agreed) {
        phase_ = Phase::Waiting;
        considerStart();
        return;
    }
    // Each takes a share of the prize in proportion to the points still left to the limit.
    double room = 0;
    std::vector<int> active;
    for (int s : seatsTaken())
        if (!player(s)->eliminated) active.push_back(s), room += setup_.poolType - player(s)->score;
    int leader = active.front();
    for (int s : active) {
        const Player& p = *player(s);
        if (p.score < player(leader)->score) leader = s;
        if (!p.bot && room > 0)
            accounts_.add(p.nick, setup_.realMoney, prize() * (setup_.poolType - p.score) / room);
    }
    gameRunning_ = false;
    offerPlayAgain(leader);
}

void Table::sendScoreboard() {
    QStringList fields{QString::number(dealsInGame_), printNumber(kTournamentChips)};
    for (int s : seatsTaken()) {
        const Player& p = *player(s);
        fields.push_back(p.nick);
        for (int k = 0; k < dealsInGame_; ++k)
            fields.push_back(
                QString::number(k < static_cast<int>(p.dealScores.size()) ? p.dealScores[k] : 0));
    }
    broadcast(QStringLiteral("SCOREBOARD"), fields);
}

}  // namespace standin::game
