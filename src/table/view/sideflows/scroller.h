#pragma once
// The long lists of the table's panels, dragged up and down by the finger and never past either end.
// `DragScroll` moves a content inside an area an asset or the caller has made; `Scroller` makes a
// clipped area of its own. The software renderer does not clip vector drawings (a card's pips), so a
// Scroller's item that does not lie wholly inside the area is hidden as well.

#include <QString>
#include <functional>
#include <vector>

#include "platform/display.h"
#include "platform/signal.h"

namespace table::view {

class DragScroll {
  public:
    // `area` takes the drags; `content` moves inside it, which shows `height` of it.
    DragScroll(platform::NodeRef area, platform::NodeRef content, double height);

    void setContentHeight(double height);
    void setOffset(double y);
    double offset() const { return offset_; }
    // After every move.
    std::function<void()> moved;

  private:
    void onPointer(platform::PointerEvent& e);

    platform::NodeRef area_;
    platform::NodeRef content_;
    double height_;
    double contentHeight_ = 0;
    double offset_ = 0;
    double grabY_ = 0;
    double grabOffset_ = 0;
    platform::Subscription drags_;
};

class Scroller {
  public:
    Scroller(platform::Display& display, const QString& name, double width, double height);

    platform::NodeRef node() const { return area_; }
    platform::NodeRef content() const { return content_; }
    // Adds `item` to the content, where it spans `top` to `bottom` of the content's height.
    void add(platform::Node item, double top, double bottom);
    // Empties the content, back at its top.
    void clear();
    void toTop() { scroll_.setOffset(0); }
    // Back to `offset` (as far as the content reaches), after the content was laid out again.
    void scrollTo(double offset) { scroll_.setOffset(offset); }
    double offset() const { return scroll_.offset(); }

  private:
    struct Item {
        platform::Node node;
        double top, bottom;
    };
    void showWhollyInside();

    double height_;
    double contentHeight_ = 0;
    platform::Node area_;
    platform::Node content_;
    DragScroll scroll_;
    std::vector<Item> items_;
};

}  // namespace table::view
