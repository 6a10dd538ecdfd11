#pragma once
// The player's hand as a plain value: up to six ordered groups of cards, each card with an identity of
// its own (two packs hold twins), and the selection. Layout, compaction and meld verdicts are pure
// functions of it; whether a card is in the hand never depends on its picture.

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "table/rules/card.h"
#include "table/rules/hand_points.h"
#include "table/rules/wild.h"

namespace table::view {

inline constexpr int kGroups = 6;

// Identity of one card of the hand, unique while the card is held.
using CardKey = std::uint32_t;

struct HandCard {
    CardKey key = 0;
    rules::Card card;
    bool operator==(const HandCard& o) const { return key == o.key; }
};

using Group = std::vector<HandCard>;

struct Hand {
    std::array<Group, kGroups> groups;
    // The selected cards, in the order they were selected.
    std::vector<CardKey> selection;

    int count() const;
    // The last group that holds a card; -1 for an empty hand.
    int lastUsedGroup() const;
    // Where a card stands: its group and its place in the group.
    struct Where {
        int group;
        int index;
    };
    std::optional<Where> find(CardKey key) const;
    const HandCard* card(CardKey key) const;
    // Takes a card out of its group (and out of the selection); false when the hand does not hold it.
    bool remove(CardKey key);
    // Moves the filled groups down to the lowest slots, keeping their order.
    void compact();
    // The codes of each group, for the grouping report.
    std::array<std::vector<int>, kGroups> codes() const;
};

// The three meld verdicts of a group.
rules::MeldFlags meldsOf(const Group& group, rules::WildRank wild);

// A hand built from dealt faces (code + 2): sorted, one group per suit in the order clubs, diamonds,
// hearts, spades, the printed jokers after the spades; keys are taken from `nextKey` on.
Hand sortedHand(std::vector<int> faces, CardKey& nextKey);

// The hand row's geometry.
inline constexpr double kCardStep = 70;
inline constexpr double kGroupGap = 220;
inline constexpr double kEmptyAnchorStep = 52;
inline constexpr double kHandStart = 150;
inline constexpr double kHandStartWithSixGroups = 130;
inline constexpr double kWideGroupStart = 400;
// A group of more than this many cards starts further right.
inline constexpr int kWideGroupCards = 12;

struct HandLayout {
    // Where each group starts, or where a card dropped into an empty group would start.
    std::array<double, kGroups> anchors{};
    // Each card's x, group by group, in list order.
    std::array<std::vector<double>, kGroups> xs;
};

// The layout of a compacted hand; `sixthGroupHeldCards` says whether group 6 held cards before
// compaction, which starts the hand a little further left.
HandLayout layoutHand(const Hand& hand, bool sixthGroupHeldCards);

}  // namespace table::view
