#pragma once
// The wild rank of a hand and which cards are jokers: wild-rank cards of any suit and the printed joker.

#include <cassert>
#include <vector>

#include "table/rules/card.h"

namespace rules {

// The rank whose cards are wild in a hand, 2 to 14; none (0) before the cut card is known and after a
// teardown, which matches no card.
class WildRank {
  public:
    constexpr WildRank() = default;
    constexpr explicit WildRank(int rank);

    int rank() const { return rank_; }
    bool known() const { return rank_ != kNone; }
    friend bool operator==(WildRank, WildRank) = default;

  private:
    static constexpr int kNone = 0;
    int rank_ = kNone;
};

constexpr WildRank::WildRank(int rank) : rank_(rank) {
    // A wild rank comes from a cut card (wildRankOfCut) or is none.
    assert(rank == kNone || (rank >= 2 && rank <= kAce));
}

// The wild rank of a hand from the card cut as joker (`DisplayJoker`): the cut card's rank, and the ace
// (14) when the printed joker is cut.
WildRank wildRankOfCut(Card cut);

// A joker for the impure-sequence and set checks and for the points: a wild-rank card or the printed joker.
bool isJoker(Card card, WildRank wild);

// A group taken apart into its jokers and its naturals; the naturals' ranks and suits in group order.
struct Naturals {
    std::vector<int> ranks;
    std::vector<Suit> suits;
    int jokers = 0;
};

// Splits a group into jokers and naturals under a wild rank.
Naturals splitNaturals(Group group, WildRank wild);

}  // namespace rules
