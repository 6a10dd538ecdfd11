/*
 * Splits a hand into melds by listing likely melds as bit masks over card positions, then trying
 * combinations of masks that don't overlap, depth first. The constructor finds the jokers first,
 * because impure runs and sets draw on them, and sorts the list before the search begins. A node
 * of the search is scored as an arrangement of the whole hand, leftovers included, so there is an
 * answer even when nothing melds or the node budget runs out.
 */
#include "game/arrange.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <tuple>

#include "game/judge.h"
#include "table/rules/card.h"

namespace standin::game {
namespace {

using Mask = std::uint32_t;

// Enough to find the melds of any 14 cards, small enough for a bot to think in a blink.
constexpr int kSearchNodes = 3000;
// Caps joker-filled runs only: from rank 3 they reach rank 10 at most, while pure runs may span 13
// ranks.
constexpr int kLongestCandidateRun = 8;

// Bit i of `cards` stands for position i in the hand, not for a card code, so two copies of one
// card stay apart; a mask has room for 32 positions.
struct Candidate {
    Mask cards = 0;
    int kind = 0;  // 0 pure sequence, 1 impure sequence, 2 set: the order in which the search tries them
};

class Search {
  public:
    Search(const Cards& cards, rules::WildRank wild) : cards_(cards), wild_(wild) {
        for (int i = 0; i < static_cast<int>(cards_.size()); ++i)
            if (rules::isJoker(*rules::Card::fromCode(cards_[i]), wild_)) jokers_.push_back(i);
        addPureRuns();
        addImpureRuns();
        addSets();
        // Within a kind, longer melds come first, so the limited search spends its nodes on them
        // before shorter ones; the stable sort keeps ties in the order they were added.
        std::stable_sort(candidates_.begin(), candidates_.end(), [](const Candidate& a, const Candidate& b) {
            if (a.kind != b.kind) return a.kind < b.kind;
            return std::popcount(a.cards) > std::popcount(b.cards);
        });
    }

    Arrangement run() {
        std::vector<Mask> chosen;
        visit(0, 0, chosen);
        return best_;
    }

  private:
    // Code 17 gives suit 1 and rank 6. The printed joker, 52, would come out as suit 4 and rank 2,
    // so callers rule it out before asking.
    static int suitOf(int code) { return code / rules::kRanksPerSuit; }
    static int rankOf(int code) { return code % rules::kRanksPerSuit + 2; }
    bool isJoker(int i) const { return std::find(jokers_.begin(), jokers_.end(), i) != jokers_.end(); }

    // Cards of one suit by rank, 1 (the ace read low) to 14; `naturalsOnly` leaves jokers out.
    std::array<std::vector<int>, 15> bySuitRank(int suit, bool naturalsOnly) const {
        std::array<std::vector<int>, 15> ranks;
        for (int i = 0; i < static_cast<int>(cards_.size()); ++i) {
            const int code = cards_[i];
            if (code == rules::kPrintedJokerCode || suitOf(code) != suit) continue;
            if (naturalsOnly && isJoker(i)) continue;
            ranks[rankOf(code)].push_back(i);
            // An ace is listed at 14 and again at 1, which lets A-2-3 and Q-K-A come out of the
            // same loops over ranks.
            if (rankOf(code) == rules::kAce) ranks[1].push_back(i);
        }
        return ranks;
    }

    // The first kind given to a mask stands. Duplicates must be dropped because consider() looks
    // up a meld's kind by its mask and needs exactly one match.
    void add(Mask mask, int kind) {
        for (const Candidate& c : candidates_)
            if (c.cards == mask) return;
        candidates_.push_back({mask, kind});
    }

    void addPureRuns() {
        for (int suit = 0; suit < 4; ++suit) {
            const auto ranks = bySuitRank(suit, false);
            // Wild-rank cards count here at their own rank. The span stops at 13 ranks, so a run
            // from the low ace can't use that ace again at the top.
            for (int lo = 1; lo <= 12; ++lo)
                for (int hi = lo + 2; hi <= std::min(14, lo + 12) && !ranks[hi].empty(); ++hi) {
                    bool whole = true;
                    // With both copies of 5, 6 and 7 in hand these become two separate runs that
                    // can be chosen together; with single copies they are equal and add() keeps
                    // one.
                    Mask first = 0, last = 0;
                    for (int r = lo; r <= hi && whole; ++r) {
                        whole = !ranks[r].empty();
                        if (whole) first |= Mask{1} << ranks[r].front(), last |= Mask{1} << ranks[r].back();
                    }
                    if (!whole) break;
                    add(first, 0);
                    add(last, 0);
                }
        }
    }

    // `count` must not exceed the jokers held. Drawing from either end lets two melds that need
    // one joker each take different ones.
    Mask someJokers(int count, bool fromEnd) const {
        Mask m = 0;
        for (int k = 0; k < count; ++k)
            m |= Mask{1} << jokers_[fromEnd ? jokers_.size() - 1 - k : k];
        return m;
    }

    void addImpureRuns() {
        if (jokers_.empty()) return;
        const int jokers = static_cast<int>(jokers_.size());
        for (int suit = 0; suit < 4; ++suit) {
            const auto ranks = bySuitRank(suit, true);
            for (int lo = 1; lo <= 12; ++lo) {
                // A run opens on a natural card but may end on a joker: 5 and 6 with one joker
                // give lo 5, hi 7 and one rank missing.
                if (ranks[lo].empty()) continue;
                for (int hi = lo + 2; hi <= std::min(14, lo + kLongestCandidateRun - 1); ++hi) {
                    Mask naturals = 0;
                    int present = 0;
                    for (int r = lo; r <= hi; ++r)
                        if (!ranks[r].empty()) naturals |= Mask{1} << ranks[r].front(), ++present;
                    const int missing = hi - lo + 1 - present;
                    if (missing < 1 || missing > jokers) continue;
                    add(naturals | someJokers(missing, false), 1);
                    add(naturals | someJokers(missing, true), 1);
                }
            }
        }
    }

    void addSets() {
        for (int rank = 2; rank <= rules::kAce; ++rank) {
            std::array<std::vector<int>, 4> suits;
            for (int i = 0; i < static_cast<int>(cards_.size()); ++i)
                if (!isJoker(i) && cards_[i] != rules::kPrintedJokerCode && rankOf(cards_[i]) == rank)
                    suits[static_cast<std::size_t>(suitOf(cards_[i]))].push_back(i);
            std::vector<int> present;
            for (int s = 0; s < 4; ++s)
                if (!suits[s].empty()) present.push_back(suits[s].front());
            const int n = static_cast<int>(present.size());
            // The bits of `subset` index `present`, not the hand. Three or four suits make a set
            // by themselves, a pair needs a joker, and single cards are passed over.
            for (Mask subset = 1; subset < (Mask{1} << n); ++subset) {
                const int size = std::popcount(subset);
                Mask m = 0;
                for (int k = 0; k < n; ++k)
                    if (subset & (Mask{1} << k)) m |= Mask{1} << present[k];
                if (size >= 3) add(m, 2);
                if (size == 2 && !jokers_.empty()) {
                    add(m | someJokers(1, false), 2);
                    add(m | someJokers(1, true), 2);
                }
            }
        }
    }

    Cards codesOf(Mask m) const {
        Cards out;
        for (int i = 0; i < static_cast<int>(cards_.size()); ++i)
            if (m & (Mask{1} << i)) out.push_back(cards_[i]);
        return out;
    }

    // Jokers in no meld join one where they do no harm: a set, an impure run, or a second pure run.
    void placeLooseJokers(Groups& melds, const std::vector<int>& kinds, Cards& leftovers) const {
        Cards loose;
        for (auto it = leftovers.begin(); it != leftovers.end();) {
            if (rules::isJoker(*rules::Card::fromCode(*it), wild_)) {
                loose.push_back(*it);
                it = leftovers.erase(it);
            } else {
                ++it;
            }
        }
        if (loose.empty()) return;
        int target = -1;
        for (int want : {2, 1})
            for (int g = 0; g < static_cast<int>(kinds.size()) && target < 0; ++g)
                if (kinds[g] == want) target = g;
        // A lone pure run is left alone, since a joker could spoil it. With kinds {0, 0} the
        // reverse search stops at distance 0, so the target is 2 - 1 - 0 = 1, the last run.
        if (target < 0 && std::count(kinds.begin(), kinds.end(), 0) >= 2)
            target = static_cast<int>(kinds.size()) - 1 -
                     static_cast<int>(std::find(kinds.rbegin(), kinds.rend(), 0) - kinds.rbegin());
        if (target >= 0 && target < static_cast<int>(kinds.size()))
            melds[static_cast<std::size_t>(target)].insert(melds[target].end(), loose.begin(), loose.end());
        else
            leftovers.insert(leftovers.end(), loose.begin(), loose.end());
    }

    void consider(const std::vector<Mask>& chosen, Mask used) {
        Groups groups;
        std::vector<int> kinds;
        for (Mask m : chosen) {
            groups.push_back(codesOf(m));
            for (const Candidate& c : candidates_)
                if (c.cards == m) kinds.push_back(c.kind);
        }
        // Shifting a 32-bit mask by 32 is undefined, hence the separate case.
        Mask all = (cards_.size() >= 32) ? ~Mask{0} : ((Mask{1} << cards_.size()) - 1);
        Cards leftovers = codesOf(all & ~used);
        placeLooseJokers(groups, kinds, leftovers);
        std::sort(leftovers.begin(), leftovers.end(),
                  [this](int a, int b) { return cardValue(a, wild_) > cardValue(b, wild_); });
        // The leftovers are scored as a last group of their own, so the result's `groups` holds
        // them too.
        Groups full = groups;
        if (!leftovers.empty()) full.push_back(leftovers);
        Arrangement a{full, leftovers, pointsOf(full, wild_), isValidShow(full, wild_)};
        // Fewest points win, then a valid show, then fewer leftovers; on a full tie the
        // arrangement found first stays.
        const auto key = [](const Arrangement& x) {
            return std::make_tuple(x.points, x.complete ? 0 : 1, x.leftovers.size());
        };
        if (!seen_ || key(a) < key(best_)) best_ = std::move(a), seen_ = true;
    }

    // `from` moves past the chosen candidate, so a combination is tried in one order only.
    void visit(std::size_t from, Mask used, std::vector<Mask>& chosen) {
        if (nodes_++ > kSearchNodes) return;
        consider(chosen, used);
        if (best_.complete && best_.points == 0 && best_.leftovers.empty()) return;
        for (std::size_t i = from; i < candidates_.size(); ++i) {
            const Mask m = candidates_[i].cards;
            if (m & used) continue;
            chosen.push_back(m);
            visit(i + 1, used | m, chosen);
            chosen.pop_back();
            if (nodes_ > kSearchNodes) return;
        }
    }

    const Cards& cards_;
    rules::WildRank wild_;
    std::vector<int> jokers_;
    std::vector<Candidate> candidates_;
    Arrangement best_;
    bool seen_ = false;
    int nodes_ = 0;
};

}  // namespace

Arrangement bestArrangement(const Cards& cards, rules::WildRank wild) {
    return Search(cards, wild).run();
}

}  // namespace standin::game
