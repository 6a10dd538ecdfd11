#pragma once
// A clipped area whose content the finger drags up and down, never past either end: the long lists of
// the table's panels.

#include <QString>

#include "platform/display.h"
#include "platform/signal.h"

namespace table::view {

class Scroller {
  public:
    Scroller(platform::Display& display, const QString& name, double width, double height);

    platform::NodeRef node() const { return area_; }
    platform::NodeRef content() const { return content_; }
    // The content's height, which the caller knows from what it laid out; the content moves back within
    // its ends.
    void setContentHeight(double height);
    // Back to the content's top.
    void toTop();
    double offset() const { return offset_; }

  private:
    void onPointer(platform::PointerEvent& e);
    void setOffset(double y);

    double height_;
    double contentHeight_ = 0;
    double offset_ = 0;
    double grabY_ = 0;
    double grabOffset_ = 0;
    platform::Node area_;
    platform::Node content_;
    platform::Subscription drags_;
};

}  // namespace table::view
