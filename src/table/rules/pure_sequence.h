#pragma once
// The pure-sequence check: a run of one suit with no jokers.

#include "table/rules/card.h"

namespace rules {

// Judges a group as a pure sequence. It knows no jokers: a wild-rank card counts by its own suit and rank.
class CheckForValidPureSeq {
  public:
    // True when all cards are of the first card's suit with distinct ranks in one run; the ace follows
    // the king or precedes the 2, never both.
    bool checkPureSeq(Group group) const;
};

}  // namespace rules
