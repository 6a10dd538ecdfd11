#pragma once
// The impure-sequence check: a run of one suit whose gaps jokers fill.

#include "table/rules/card.h"
#include "table/rules/wild.h"

namespace rules {

// Judges a group as an impure sequence.
class CheckForValidImpureSeq {
  public:
    // True when the group holds at least one joker and at least one natural, all naturals of one suit with
    // distinct ranks, and jokers enough to fill every gap between them; leftover jokers lengthen the run.
    // The ace may be read high or low, whichever lets the run hold.
    bool checkImpureSeq(Group group, WildRank wild) const;
};

}  // namespace rules
