/*
 * Keeps the cards laid on the table: adding one hands its node over to the list and returns a
 * reference, by which it is later found and removed.
 */
#include "table/view/deck/board.h"

#include <algorithm>

namespace table::view {

platform::NodeRef Board::add(platform::Node card, const platform::NodeRef& layer) {
    platform::NodeRef on = layer ? layer : layer_;
    on.addChild(card);
    cards_.push_back(std::move(card));
    return cards_.back();
}

bool Board::remove(const platform::NodeRef& card) {
    const auto it =
        std::find_if(cards_.begin(), cards_.end(), [&](const platform::Node& c) { return c == card; });
    if (it == cards_.end()) return false;
    cards_.erase(it);
    return true;
}

void Board::clear() {
    std::vector<platform::Node> old;
    // The list is already empty when the old nodes go at the end of scope.
    old.swap(cards_);
}

platform::NodeRef Board::named(const QString& name) const {
    for (const platform::Node& c : cards_)
        if (c.name() == name) return c;
    return {};
}

}  // namespace table::view
