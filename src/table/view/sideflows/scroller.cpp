#include "table/view/sideflows/scroller.h"

#include <algorithm>

#include "platform/input_event.h"

namespace table::view {

Scroller::Scroller(platform::Display& display, const QString& name, double width, double height)
    : height_(height), area_(display.container(name)), content_(display.container()) {
    area_.setClip({width, height});
    area_.addChild(content_);
    drags_ = area_.onPointer([this](platform::PointerEvent& e) { onPointer(e); });
}

void Scroller::onPointer(platform::PointerEvent& e) {
    const double y = area_.fromStage(e.stage).y();
    if (e.kind == platform::PointerKind::DragStart) {
        grabY_ = y;
        grabOffset_ = offset_;
    } else if (e.kind == platform::PointerKind::DragMove) {
        setOffset(grabOffset_ + y - grabY_);
    }
}

void Scroller::setContentHeight(double height) {
    contentHeight_ = height;
    setOffset(offset_);
}

void Scroller::toTop() {
    setOffset(0);
}

void Scroller::setOffset(double y) {
    offset_ = std::clamp(y, std::min(0.0, height_ - contentHeight_), 0.0);
    content_.setY(offset_);
}

}  // namespace table::view
