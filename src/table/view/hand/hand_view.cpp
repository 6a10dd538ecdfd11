#include "table/view/hand/hand_view.h"

#include <set>

#include "table/rules/face.h"
#include "table/view/hand/card_face.h"
#include "table/view/seats/deal.h"

namespace table::view {
namespace {
constexpr double kHandRowY = kHandRow;
}  // namespace

void HandView::show(const Hand& hand, const HandLayout& layout, rules::WildRank wild) {
    const rules::BadgeRule badges =
        rules::handBuilderBadgeRule(variant_.variant() == wire::Variant::Tournament);
    std::set<CardKey> held;
    for (int g = 0; g < kGroups; ++g) {
        for (std::size_t i = 0; i < hand.groups[g].size(); ++i) {
            const HandCard& c = hand.groups[g][i];
            held.insert(c.key);
            platform::NodeRef& node = faces_[c.key];
            if (!node)
                node = board_.add(
                    makeCardFace(display_, rules::faceFor(c.card, wild, badges), variant_.badgeOffset));
            node.setPosition({layout.xs[g].at(i), kHandRowY});
            node.moveToTop();
        }
    }
    for (auto it = faces_.begin(); it != faces_.end();) {
        if (held.count(it->first)) {
            ++it;
            continue;
        }
        board_.remove(it->second);
        it = faces_.erase(it);
    }
}

void HandView::dropFaces() {
    for (auto& [key, node] : faces_)
        board_.remove(node);
    faces_.clear();
}

platform::NodeRef HandView::face(CardKey key) const {
    const auto it = faces_.find(key);
    return it == faces_.end() ? platform::NodeRef() : it->second;
}

}  // namespace table::view
