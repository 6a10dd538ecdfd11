/*
 * Turns a hand's grouped card codes into the rules' own cards, marks the meld each group makes,
 * and from those marks either totals the points or accepts a show. Both judgements read and
 * classify through the same two helpers, so they agree on what a meld is. They part on unreadable
 * input: the points go to the cap, a show is refused.
 */
#include "game/judge.h"

#include <vector>

#include "table/rules/hand_points.h"
#include "table/rules/impure_sequence.h"
#include "table/rules/pure_sequence.h"
#include "table/rules/triples.h"

namespace standin::game {
namespace {

using rules::Card;

// Even when *ok comes back false the result holds what could be read, so callers look at *ok
// first.
std::vector<std::vector<Card>> asRuleCards(const Groups& groups, bool* ok) {
    std::vector<std::vector<Card>> out;
    *ok = groups.size() <= static_cast<std::size_t>(rules::kHandGroups);
    for (const Cards& g : groups) {
        std::vector<Card> cards;
        for (int code : g) {
            const auto card = Card::fromCode(code);
            if (!card) {
                *ok = false;
                continue;
            }
            cards.push_back(*card);
        }
        out.push_back(std::move(cards));
    }
    return out;
}

// At most one flag is set, tried in the order pure, impure, set; too small a group gets none.
rules::MeldFlags meldFlags(rules::Group group, rules::WildRank wild) {
    rules::MeldFlags flags;
    if (group.size() < rules::kMinMeldCards) return flags;
    flags.pure = rules::CheckForValidPureSeq().checkPureSeq(group);
    flags.impure = !flags.pure && rules::CheckForValidImpureSeq().checkImpureSeq(group, wild);
    flags.set = !flags.pure && !flags.impure && rules::CheckForTriples().checkTripleSeq(group, wild);
    return flags;
}

}  // namespace

rules::WildRank wildOfCut(int cutCode) {
    const auto card = Card::fromCode(cutCode);
    return card ? rules::wildRankOfCut(*card) : rules::WildRank();
}

int cardValue(int code, rules::WildRank wild) {
    const auto card = Card::fromCode(code);
    return card ? rules::cardPoints(*card, wild) : 0;
}

int pointsOf(const Groups& groups, rules::WildRank wild) {
    bool ok = true;
    const auto cards = asRuleCards(groups, &ok);
    if (!ok) return rules::kShownPointsCap;
    std::vector<rules::Group> spans(cards.begin(), cards.end());
    rules::HandMelds melds{};
    // A hand has at most as many groups as the melds have room for; more would write past them.
    for (std::size_t i = 0; i < spans.size() && i < melds.size(); ++i)
        melds[i] = meldFlags(spans[i], wild);
    const rules::Totalpoints_class totals(spans, wild);
    return rules::shownPoints(rules::handPoints(totals.totals(), melds));
}

bool isValidShow(const Groups& groups, rules::WildRank wild) {
    bool ok = true;
    const auto cards = asRuleCards(groups, &ok);
    if (!ok || flatten(groups).size() != static_cast<std::size_t>(kHandSize)) return false;
    int sequences = 0;
    bool pure = false;
    for (const auto& g : cards) {
        // An empty group neither helps nor spoils a show; any other group without a meld refuses
        // it.
        if (g.empty()) continue;
        const rules::MeldFlags flags = meldFlags(g, wild);
        if (!flags.sequence() && !flags.set) return false;
        sequences += flags.sequence() ? 1 : 0;
        pure = pure || flags.pure;
    }
    // The pure sequence counts as one of the two. A pure 4, an impure 3 and two sets of 3 make 13
    // cards and pass; with a set in place of the impure 3, sequences is 1 and the show fails.
    return pure && sequences >= 2;
}

}  // namespace standin::game
