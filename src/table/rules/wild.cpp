/*
 * Takes the wild rank from the cut card and parts a group by it into naturals and a joker count.
 */
#include "table/rules/wild.h"

namespace rules {

WildRank wildRankOfCut(Card cut) {
    return WildRank(cut.isPrintedJoker() ? kAce : cut.rank());
}

bool isJoker(Card card, WildRank wild) {
    return card.isPrintedJoker() || card.rank() == wild.rank();
}

Naturals splitNaturals(Group group, WildRank wild) {
    Naturals split;
    for (const Card card : group) {
        if (isJoker(card, wild)) {
            ++split.jokers;
        } else {
            // Both lists grow together, so one index means the same card.
            split.ranks.push_back(card.rank());
            split.suits.push_back(card.suit());
        }
    }
    return split;
}

}  // namespace rules
