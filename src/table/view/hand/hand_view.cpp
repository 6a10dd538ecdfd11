/*
 * Keeps one display node per card key in faces_ and that card's hand-row position in slots_. A
 * layout pass reuses or creates nodes, rebuilds the positions, fixes the drawing order and finally
 * removes nodes whose card has gone. The remaining methods look a card up by key, and an unknown
 * key gives an empty result or does nothing.
 */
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
    std::vector<platform::NodeRef> order;
    platform::NodeRef lifted;
    slots_.clear();
    for (int g = 0; g < kGroups; ++g) {
        for (std::size_t i = 0; i < hand.groups[g].size(); ++i) {
            const HandCard& c = hand.groups[g][i];
            held.insert(c.key);
            // Indexing inserts an empty node for a new key, and the reference lets the assignment
            // below fill it in place. A face already there is kept as built, so a different wild
            // rank does not redraw it.
            platform::NodeRef& node = faces_[c.key];
            if (!node)
                node = board_.add(
                    makeCardFace(display_, rules::faceFor(c.card, wild, badges), variant_.badgeOffset));
            slots_[c.key] = {layout.xs[g].at(i), kHandRowY};
            // The slot is already recorded above, so skipping here leaves only the node's
            // position, scale and alpha untouched.
            if (lifted_ == c.key) {
                lifted = node;
                continue;
            }
            node.setPosition(slots_[c.key]);
            node.setScale(1);
            node.setAlpha(1);
            order.push_back(node);
        }
    }
    if (lifted) order.push_back(lifted);
    stackOnTop(order);
    for (auto it = faces_.begin(); it != faces_.end();) {
        if (held.count(it->first)) {
            ++it;
            continue;
        }
        board_.remove(it->second);
        it = faces_.erase(it);
    }
}

QPointF HandView::slot(CardKey key) const {
    const auto it = slots_.find(key);
    return it == slots_.end() ? QPointF() : it->second;
}

void HandView::restack(const Hand& hand) {
    std::vector<platform::NodeRef> order;
    for (const Group& g : hand.groups)
        for (const HandCard& c : g)
            if (platform::NodeRef f = face(c.key)) order.push_back(f);
    stackOnTop(order);
}

// Restacking a card has every card of the board drawn again, so the hand is restacked only when its
// cards are not already the board's top cards in this order, as they are after most turns.
void HandView::stackOnTop(const std::vector<platform::NodeRef>& order) {
    const platform::NodeRef layer = board_.layer();
    const int count = layer.childCount();
    const int n = static_cast<int>(order.size());
    // Compares the topmost n children with the order: with 20 children and 13 cards, indexes 7 to
    // 19. More cards than children can't match, and an empty order counts as in place.
    bool inPlace = n <= count;
    for (int i = 0; inPlace && i < n; ++i)
        inPlace = layer.childAt(count - n + i) == order[static_cast<std::size_t>(i)];
    if (inPlace) return;
    // Each move passes the one before, so the last card ends topmost.
    for (platform::NodeRef node : order)
        node.moveToTop();
}

void HandView::mark(CardKey key, bool selected) {
    platform::ColorTransform t;
    if (selected) t.redAdd = t.greenAdd = t.blueAdd = kSelectedDarkening;
    if (platform::NodeRef f = face(key)) f.setTint(t);
}

platform::NodeRef HandView::release(CardKey key) {
    const auto it = faces_.find(key);
    if (it == faces_.end()) return {};
    // Copied before the erase, which destroys the map's own reference.
    platform::NodeRef f = it->second;
    faces_.erase(it);
    slots_.erase(key);
    return f;
}

void HandView::dropFaces() {
    for (auto& [key, node] : faces_)
        board_.remove(node);
    faces_.clear();
    slots_.clear();
}

platform::NodeRef HandView::face(CardKey key) const {
    const auto it = faces_.find(key);
    return it == faces_.end() ? platform::NodeRef() : it->second;
}

}  // namespace table::view
