#pragma once
// How the server judges a hand: by the same meld rules and points the client shows, so that a hand the
// client marks as complete is accepted here.

#include "game/cards.h"
#include "table/rules/wild.h"

namespace standin::game {

// The wild rank of a hand whose cut card has `cutCode`.
rules::WildRank wildOfCut(int cutCode);
// The points of a hand as grouped, capped at 80; a grouping the rules can't read (more than six groups
// or a foreign code) counts the most.
int pointsOf(const Groups& groups, rules::WildRank wild);
// A valid show: 13 cards, every group a meld of three or more, two sequences at least, one of them pure.
bool isValidShow(const Groups& groups, rules::WildRank wild);
// The points of one card: jokers nothing, court cards and aces ten, the rest their rank.
int cardValue(int code, rules::WildRank wild);

}  // namespace standin::game
