#pragma once
// The set check: naturals of one rank in distinct suits, with any number of jokers.

#include "table/rules/card.h"
#include "table/rules/wild.h"

namespace rules {

// Judges a group as a set.
class CheckForTriples {
  public:
    // True for at least two naturals of one rank, all of distinct suits, with any number of jokers and
    // no size limit, and for a group of jokers alone.
    bool checkTripleSeq(Group group, WildRank wild) const;
};

}  // namespace rules
