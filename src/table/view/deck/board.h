#pragma once
// The card layer of the table: every card made while the table runs lies on it, owned here, so that
// clearing the table removes each card exactly once.

#include <QString>
#include <vector>

#include "platform/display_node.h"

namespace table::view {

class Board {
  public:
    explicit Board(platform::NodeRef layer) : layer_(layer) {}

    // Puts `card` on top of the layer, or of `layer` where one is given, and keeps it.
    platform::NodeRef add(platform::Node card, const platform::NodeRef& layer = {});
    // Takes one card off the layer; a card the board does not hold is left alone, and false says so.
    bool remove(const platform::NodeRef& card);
    void clear();
    std::size_t size() const { return cards_.size(); }
    platform::NodeRef named(const QString& name) const;
    platform::NodeRef layer() const { return layer_; }

  private:
    platform::NodeRef layer_;
    std::vector<platform::Node> cards_;
};

}  // namespace table::view
