/*
 * Answers where cards stand, closes up the groups, judges melds, and builds and lays out a hand,
 * with no display access. Cards are looked up by key, so twins with equal codes stay apart.
 * Callers compact the hand before layoutHand, which reads an empty first group as an empty hand.
 */
#include "table/view/hand/hand.h"

#include <algorithm>

#include "table/rules/impure_sequence.h"
#include "table/rules/pure_sequence.h"
#include "table/rules/triples.h"

namespace table::view {

int Hand::lastUsedGroup() const {
    for (int g = kGroups - 1; g >= 0; --g)
        if (!groups[g].empty()) return g;
    return -1;
}

int Hand::count() const {
    int n = 0;
    for (const Group& g : groups)
        n += static_cast<int>(g.size());
    return n;
}

std::optional<Hand::Where> Hand::find(CardKey key) const {
    for (int g = 0; g < kGroups; ++g) {
        const auto it = std::find_if(groups[g].begin(), groups[g].end(),
                                     [key](const HandCard& c) { return c.key == key; });
        if (it != groups[g].end()) return Where{g, static_cast<int>(it - groups[g].begin())};
    }
    return std::nullopt;
}

const HandCard* Hand::card(CardKey key) const {
    const auto at = find(key);
    // The pointer goes into the group's vector, so it holds only until that group changes; copy
    // the card before removing it.
    return at ? &groups[at->group][at->index] : nullptr;
}

bool Hand::remove(CardKey key) {
    const auto at = find(key);
    if (!at) return false;
    groups[at->group].erase(groups[at->group].begin() + at->index);
    std::erase(selection, key);
    return true;
}

void Hand::compact() {
    std::array<Group, kGroups> packed;
    int next = 0;
    for (Group& g : groups)
        if (!g.empty()) packed[next++] = std::move(g);
    // Replaces the moved-from vectors, so the groups after the last filled one are empty.
    groups = std::move(packed);
}

std::array<std::vector<int>, kGroups> Hand::codes() const {
    std::array<std::vector<int>, kGroups> out;
    for (int g = 0; g < kGroups; ++g)
        for (const HandCard& c : groups[g])
            out[g].push_back(c.card.code());
    return out;
}

rules::MeldFlags meldsOf(const Group& group, rules::WildRank wild) {
    std::vector<rules::Card> cards;
    cards.reserve(group.size());
    for (const HandCard& c : group)
        cards.push_back(c.card);
    const rules::Group g(cards);
    return {rules::CheckForValidPureSeq().checkPureSeq(g),
            rules::CheckForValidImpureSeq().checkImpureSeq(g, wild),
            rules::CheckForTriples().checkTripleSeq(g, wild)};
}

Hand sortedHand(std::vector<int> faces, CardKey& nextKey) {
    std::sort(faces.begin(), faces.end());
    Hand h;
    for (int face : faces) {
        const auto card = rules::Card::fromCode(face - 2);
        if (!card) continue;
        // With 13 ranks to a suit, face 16 is code 14, and 14 / 13 puts it in group 1. Printed
        // jokers skip the division and share group 3 with the spades.
        const int group = card->isPrintedJoker() ? 3 : card->code() / rules::kRanksPerSuit;
        h.groups[group].push_back({nextKey++, *card});
    }
    return h;
}

HandLayout layoutHand(const Hand& hand, bool sixthGroupHeldCards) {
    HandLayout l;
    if (hand.groups[0].empty()) {
        for (int g = 0; g < kGroups; ++g)
            l.anchors[g] = kHandStart + kEmptyAnchorStep * g;
        return l;
    }
    l.anchors[0] = sixthGroupHeldCards ? kHandStartWithSixGroups : kHandStart;
    double lastX = 0;
    for (int g = 0; g < kGroups; ++g) {
        const Group& group = hand.groups[g];
        if (g > 0) {
            // A full gap follows the last card of a filled group; further empty groups stand only
            // 52 apart. Groups of 3 and 2 cards from 150 lie at 150, 220, 290 and 510, 580, and
            // the next anchors are 800 and 852.
            if (!group.empty() || !hand.groups[g - 1].empty())
                l.anchors[g] = lastX + kGroupGap;
            else
                l.anchors[g] = l.anchors[g - 1] + kEmptyAnchorStep;
        }
        if (group.empty()) continue;
        // The cards move to 400 but the group's anchor stays, so anchors[0] and the first card's x
        // differ here.
        const bool wide = g == 0 && static_cast<int>(group.size()) > kWideGroupCards;
        double x = wide ? kWideGroupStart : l.anchors[g];
        for (std::size_t i = 0; i < group.size(); ++i, x += kCardStep)
            l.xs[g].push_back(x);
        lastX = l.xs[g].back();
    }
    return l;
}

}  // namespace table::view
