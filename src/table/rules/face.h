#pragma once
// The face rule: which face state, card name, code and joker badge show a card code on the table.
// The face asset and the deferred conversion belong to the table view; this is the rule they follow.

#include <optional>
#include <string_view>

#include "table/rules/card.h"
#include "table/rules/wild.h"

namespace rules {

// Whether wild-rank cards get the joker badge. The badge is only a mark on screen: no check reads it.
enum class BadgeRule : bool { Never, OnWildRank };

// The badge rule of a card conversion. At tables whose badges need play money (Tournament) there is a
// badge only when the money type is not "R"; elsewhere always.
BadgeRule conversionBadgeRule(bool badgesNeedPlayMoney, std::string_view moneyType);

// The badge rule of the builders that put cards into the hand: none at tables whose badges need play
// money (Tournament), always elsewhere.
BadgeRule handBuilderBadgeRule(bool badgesNeedPlayMoney);

// What shows one card code: its state, its card (name and `id`; none for the back) and the badge, which
// is also the conversion's joker flag.
struct Face {
    FaceState state = kCardBackState;
    std::optional<Card> card;
    bool badge = false;

    friend bool operator==(const Face&, const Face&) = default;
};

// The face of a card, or the card back when there is no card (a wire code that names none).
Face faceFor(std::optional<Card> card, WildRank wild, BadgeRule rule);

}  // namespace rules
