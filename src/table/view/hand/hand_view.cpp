#include "table/view/hand/hand_view.h"

#include <set>

#include "platform/display_tint.h"
#include "table/rules/face.h"
#include "table/view/hand/card_face.h"
#include "table/view/seats/deal.h"

namespace table::view {
namespace {
constexpr double kHandRowY = kHandRow;
constexpr double kSelectedDarkening = -70;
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
            node.setScale(1);
            node.setAlpha(1);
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

void HandView::restack(const Hand& hand) {
    for (const Group& g : hand.groups)
        for (const HandCard& c : g)
            if (platform::NodeRef f = face(c.key)) f.moveToTop();
}

void HandView::mark(CardKey key, bool selected) {
    platform::ColorTransform t;
    if (selected) t.redAdd = t.greenAdd = t.blueAdd = kSelectedDarkening;
    if (platform::NodeRef f = face(key)) f.setTint(t);
}

platform::NodeRef HandView::release(CardKey key) {
    const auto it = faces_.find(key);
    if (it == faces_.end()) return {};
    platform::NodeRef f = it->second;
    faces_.erase(it);
    return f;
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
