#include "table/rules/face.h"

namespace rules {
namespace {
constexpr std::string_view kRealMoney = "R";
}

BadgeRule conversionBadgeRule(bool badgesNeedPlayMoney, std::string_view moneyType) {
    return badgesNeedPlayMoney && moneyType == kRealMoney ? BadgeRule::Never : BadgeRule::OnWildRank;
}

BadgeRule handBuilderBadgeRule(bool badgesNeedPlayMoney) {
    return badgesNeedPlayMoney ? BadgeRule::Never : BadgeRule::OnWildRank;
}

Face faceFor(std::optional<Card> card, WildRank wild, BadgeRule rule) {
    if (!card) return Face{};
    // The printed joker is a joker for the checks but never carries the badge.
    const bool badge =
        rule == BadgeRule::OnWildRank && !card->isPrintedJoker() && card->rank() == wild.rank();
    return Face{card->faceState(), card, badge};
}

}  // namespace rules
