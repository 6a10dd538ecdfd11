// The end of a hand: finishing, declaring and the others' arrangements, drops and wrong shows, and the
// results with their points and money.
#include <algorithm>
#include <map>

#include "game/judge.h"
#include "game/table.h"
#include "platform/json.h"

namespace standin::game {

using platform::printNumber;

namespace {

// The client counts the reload asked for before a hand down from this many seconds; the seat waits a
// little longer for the chips.
constexpr int kReloadSeconds = 10;
constexpr platform::Millis kReloadGrace = 2000;

}  // namespace

bool Table::finish(int seatNo, int code) {
    if (!cardLeavingTurn(seatNo, code)) return false;
    finishCard_ = code;
    openDeclaration(seatNo);
    return true;
}

void Table::openDeclaration(int seatNo) {
    phase_ = Phase::Declaring;
    declarer_ = seatNo;
    broadcast(QStringLiteral("DECLARE"), {QString::number(seatNo), QString::number(kind_.declareSeconds)});
    turnTimer_ = clock_.after(kind_.declareSeconds * kSecond, [this, seatNo] {
        broadcast(QStringLiteral("DECLARATIONTIMEOUT"));
        // The hand as the player last grouped it is the declaration.
        judgeShow(seatNo, player(seatNo) ? player(seatNo)->groups : Groups{});
    });
    if (player(seatNo)->bot) scheduleBot(seatNo, [this, seatNo] { botDeclareAfterShow(seatNo); });
}

bool Table::declare(int seatNo, const Groups& groups) {
    Player* p = player(seatNo);
    if (!p || !p->inHand || p->dropped || p->declared) return false;
    if (phase_ == Phase::Declaring && seatNo == declarer_) {
        turnTimer_.cancel();
        judgeShow(seatNo, groups);
        return true;
    }
    if (phase_ != Phase::Arranging || seatNo == declarer_) return false;
    p->declared = true;
    reportGroups(seatNo, groups);
    p->handPoints = pointsOf(p->groups, wild_);
    const auto left = seatsInHand();
    if (std::all_of(left.begin(), left.end(), [this](int s) { return player(s)->declared; })) arrangingOver();
    return true;
}

void Table::judgeShow(int seatNo, const Groups& groups) {
    Player* p = player(seatNo);
    if (!p || phase_ != Phase::Declaring) return;
    // The declaration is kept, right or wrong: the results show it.
    reportGroups(seatNo, groups);
    // The last one in the hand has won it by the others' leaving; the declaration only shows the cards.
    if (seatsInHand() == std::vector<int>{seatNo}) {
        endHand(seatNo);
        return;
    }
    const bool valid = sameCards(flatten(groups), p->hand) && isValidShow(groups, wild_);
    if (!valid) {
        wrongShow(seatNo);
        return;
    }
    p->declared = true;
    p->handPoints = 0;
    startArranging(seatNo);
}

void Table::wrongShow(int seatNo) {
    // The finish card goes to the pile and the hand plays on without the player.
    if (finishCard_) open_.push_back(*finishCard_);
    finishCard_.reset();
    phase_ = Phase::Playing;
    player(seatNo)->wrongShow = true;
    outOfHand(seatNo, kWrongShowPoints);
    sendOpenDeck();
    // A player left alone in the hand has won it, and is asked to declare the hand it won with: the
    // results come with that declaration, not at once.
    const auto left = seatsInHand();
    if (left.size() == 1) return openDeclaration(left.front());
    continueAfterLeaving(seatNo);
}

void Table::startArranging(int seatNo) {
    phase_ = Phase::Arranging;
    broadcast(QStringLiteral("ARRANGECARDS"),
              {QString::number(kind_.arrangeSeconds), QString::number(finishCard_.value_or(-1)),
               player(seatNo)->nick});
    const auto left = seatsInHand();
    if (std::all_of(left.begin(), left.end(), [this](int s) { return player(s)->declared; })) {
        arrangingOver();
        return;
    }
    turnTimer_ = clock_.after(kind_.arrangeSeconds * kSecond, [this] { forceDeclarations(); });
    for (int s : left)
        if (player(s)->bot && !player(s)->declared) scheduleBot(s, [this, s] { botDeclareAfterShow(s); });
}

void Table::forceDeclarations() {
    for (int s : seatsInHand())
        if (!player(s)->declared) sendToSeat(s, QStringLiteral("FORCEDECLARE"));
    turnTimer_ = clock_.after(kForcedDeclareGrace, [this] { arrangingOver(); });
}

void Table::arrangingOver() {
    if (phase_ != Phase::Arranging) return;
    turnTimer_.cancel();
    broadcast(QStringLiteral("ARRANGECARDTIMEOUT"));
    endHand(declarer_);
}

bool Table::dropHand(int seatNo, const Groups& groups) {
    Player* p = player(seatNo);
    if (!p || !p->inHand || p->dropped) return false;
    // Cards handed in when told to are the player's declaration, not a drop.
    if (phase_ == Phase::Arranging) return declare(seatNo, groups);
    if (phase_ != Phase::Playing) return false;
    reportGroups(seatNo, groups);
    outOfHand(seatNo, dropPoints(*p));
    continueAfterLeaving(seatNo);
    return true;
}

int Table::dropPoints(const Player& p) const {
    // Pool 201 plays for higher stakes: its drops cost a quarter more.
    const bool big = setup_.poolType == 201;
    return p.pickedThisHand ? kind_.middleDrop + (big ? 10 : 0) : kind_.firstDrop + (big ? 5 : 0);
}

void Table::outOfHand(int seatNo, int points) {
    Player* p = player(seatNo);
    p->dropped = true;
    p->handPoints = points;
    broadcast(QStringLiteral("DROP"), {QString::number(seatNo), QString::number(points), p->nick});
    sendTableInfo();
}

void Table::continueAfterLeaving(int seatNo) {
    if (phase_ != Phase::Playing) return;
    const auto left = seatsInHand();
    if (left.size() < 2) {
        turnTimer_.cancel();
        endHand(left.empty() ? 0 : left.front());
    } else if (turn_ == seatNo) {
        turnTimer_.cancel();
        nextTurn();
    }
}

void Table::endHand(int winnerSeat) {
    phase_ = Phase::Results;
    turnTimer_.cancel();
    handScope_.clear();
    turn_ = 0;
    std::vector<int> dealt;
    for (int i = 0; i < 6; ++i)
        if (seats_[i] && seats_[i]->inHand) dealt.push_back(i + 1);
    for (int s : dealt) {
        Player& p = *player(s);
        if (s == winnerSeat)
            p.handPoints = 0;
        else if (!p.dropped && !p.declared)
            p.handPoints = pointsOf(p.groups, wild_);
        p.handPoints = std::min(p.handPoints, kMostPoints);
        p.dealScores.push_back(p.handPoints);
    }
    const std::map<int, double> amounts = settle(winnerSeat, dealt);
    for (int s : dealt) {
        const Player& p = *player(s);
        const auto amount = amounts.find(s);
        QStringList row{p.nick, QString::number(p.handPoints),
                        printNumber(amount == amounts.end() ? 0 : amount->second)};
        if (!p.dropped || p.wrongShow)
            for (const Cards& g : p.groups)
                if (!g.empty()) row.push_back(joinCodes(g, QChar(',')));
        broadcast(QStringLiteral("RUMMY"), row);
    }
    const auto won = amounts.find(winnerSeat);
    broadcast(QStringLiteral("WINNERPOINT"),
              {printNumber(won == amounts.end() ? 0 : won->second), QString::number(winnerSeat)});
    if (setup_.variant == wire::Variant::Pool)
        for (int s : dealt)
            if (player(s)->score >= setup_.poolType) player(s)->eliminated = true;
    for (int s : dealt)
        if (player(s)->leaving) unseat(s);
    sendTableInfo();
    if (setup_.variant == wire::Variant::Tournament) sendScoreboard();
    afterHand();
}

// What each player of the hand wins or loses, losses below zero: money at Point (less the rake on the
// winnings), chips at Deal and Tournament tables, points on the score at Pool.
std::map<int, double> Table::settle(int winnerSeat, const std::vector<int>& dealt) {
    std::map<int, double> amounts;
    double pot = 0;
    for (int s : dealt) {
        Player& p = *player(s);
        if (s == winnerSeat) continue;
        double lost = p.handPoints;
        if (setup_.variant == wire::Variant::Pool) {
            p.score += p.handPoints;
        } else {
            const double value =
                setup_.variant == wire::Variant::Point ? p.handPoints * setup_.pointValue : p.handPoints;
            lost = std::min(value, p.chips);
            p.chips -= lost;
        }
        pot += lost;
        amounts[s] = -lost;
    }
    const bool raked = setup_.variant == wire::Variant::Point;
    const double rake = raked ? std::min(pot * setup_.rakePercent / 100.0, setup_.maxRake) : 0;
    if (Player* w = player(winnerSeat)) {
        if (setup_.variant != wire::Variant::Pool) w->chips += pot - rake;
        amounts[winnerSeat] = pot - rake;
    }
    return amounts;
}

void Table::askForReload(int seatNo) {
    const Player* p = player(seatNo);
    const platform::Millis left = p ? p->reloadAskedUntil - clock_.now() : 0;
    if (left <= 0 || p->satOut || p->chips >= setup_.minLimit) return;
    sendToSeat(seatNo, QStringLiteral("RELOADWITH"), {QStringLiteral("MIN")});
    sendToSeat(seatNo, QStringLiteral("RELOADFORNEWROUND"),
               {QString::number((left + kSecond - 1) / kSecond)});
}

void Table::afterHand() {
    // The bots' seats are kept, whatever the hand did to their chips.
    if (kind_.handsMakeAGame && gameIsOver()) {
        endGame();
        return;
    }
    if (setup_.variant == wire::Variant::Pool) offerRejoins();
    // At Point a player left with too few chips for the next hand is asked to reload, the dialog set to
    // the least that plays; without chips or a seat out by the end of the countdown the seat goes.
    if (setup_.variant == wire::Variant::Point)
        for (int s : seatsTaken()) {
            Player& p = *player(s);
            if (p.bot || p.autoReload || p.satOut || p.chips >= setup_.minLimit) continue;
            p.reloadAskedUntil = clock_.now() + kReloadSeconds * kSecond;
            askForReload(s);
            tableScope_.after(kReloadSeconds * kSecond + kReloadGrace,
                              [this, s, nick = p.nick] { reloadWindowOver(s, nick); });
        }
    handScope_.after(kind_.resultPause, [this] {
        phase_ = Phase::Waiting;
        considerStart();
    });
}

}  // namespace standin::game
