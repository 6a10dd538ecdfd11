#pragma once
// The bots' eye for a hand: the grouping with the fewest points that a search of its likely melds finds.
// It need not be the best grouping there is, only a sensible one, found quickly and always the same way.

#include "game/cards.h"
#include "table/rules/wild.h"

namespace standin::game {

struct Arrangement {
    Groups groups;
    Cards leftovers;  // the cards in no meld, highest first
    int points = 0;
    bool complete = false;  // a valid show as it stands
};

Arrangement bestArrangement(const Cards& cards, rules::WildRank wild);

}  // namespace standin::game
