// The bots' play: they keep their melds, take the open card when it joins one, drop a poor hand now and
// then, and show as soon as their hand is complete. They think for a moment before each move.
#include <algorithm>

#include "game/arrange.h"
#include "game/judge.h"
#include "game/table.h"
#include "table/rules/card.h"

namespace standin::game {
namespace {

constexpr platform::Millis kThinkLeast = 900;
constexpr platform::Millis kThinkMost = 2400;
// A hand this far from complete before the first pick is worth dropping, once in kDropChance.
constexpr int kPoorHandPoints = 70;
constexpr int kDropChance = 3;
// Below this many points a bot looks for a show after its pick.
constexpr int kNearlyComplete = 15;

bool contains(const Cards& cards, int code) {
    return std::find(cards.begin(), cards.end(), code) != cards.end();
}

}  // namespace

void Table::scheduleBot(int seatNo, std::function<void()> move) {
    handScope_.after(random_.between(kThinkLeast, kThinkMost), [this, seatNo, move = std::move(move)] {
        if (const Player* p = player(seatNo); p && p->bot) move();
    });
}

void Table::botTurn(int seatNo) {
    Player* p = player(seatNo);
    if (!p || phase_ != Phase::Playing || turn_ != seatNo || p->pickedThisTurn) return;
    const Arrangement now = bestArrangement(p->hand, wild_);
    if (!p->pickedThisHand && now.points >= kPoorHandPoints && seatsInHand().size() > 2 &&
        random_.oneIn(kDropChance)) {
        dropHand(seatNo, now.groups);
        return;
    }
    bool fromOpen = false;
    if (!open_.empty() && !rules::isJoker(*rules::Card::fromCode(open_.back()), wild_)) {
        Cards with = p->hand;
        with.push_back(open_.back());
        const Arrangement better = bestArrangement(with, wild_);
        fromOpen = !contains(better.leftovers, open_.back()) && better.points < now.points;
    }
    if (!pick(seatNo, fromOpen)) return;
    scheduleBot(seatNo, [this, seatNo] {
        Player* q = player(seatNo);
        if (!q || phase_ != Phase::Playing || turn_ != seatNo) return;
        const Arrangement held = bestArrangement(q->hand, wild_);
        if (held.points <= kNearlyComplete) {
            Cards tries = held.leftovers.empty() ? q->hand : held.leftovers;
            for (int code : tries) {
                Cards rest = q->hand;
                takeCard(rest, code);
                const Arrangement show = bestArrangement(rest, wild_);
                if (!show.complete) continue;
                finish(seatNo, code);
                reportGroups(seatNo, show.groups);
                return;
            }
        }
        // The highest card in no meld goes; a hand all in melds gives up the last card of its longest.
        int code = q->hand.back();
        const auto loose = std::find_if(held.leftovers.begin(), held.leftovers.end(), [this](int c) {
            return !rules::isJoker(*rules::Card::fromCode(c), wild_);
        });
        if (loose != held.leftovers.end()) {
            code = *loose;
        } else {
            const auto longest =
                std::max_element(held.groups.begin(), held.groups.end(),
                                 [](const Cards& a, const Cards& b) { return a.size() < b.size(); });
            if (longest != held.groups.end() && !longest->empty()) code = longest->back();
        }
        reportGroups(seatNo, held.groups);
        discard(seatNo, code);
    });
}

void Table::botDeclareAfterShow(int seatNo) {
    Player* p = player(seatNo);
    if (!p) return;
    if (phase_ == Phase::Declaring && seatNo == declarer_) {
        declare(seatNo, p->groups);
        return;
    }
    if (phase_ == Phase::Arranging) declare(seatNo, bestArrangement(p->hand, wild_).groups);
}

}  // namespace standin::game
