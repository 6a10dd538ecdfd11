/*
 * Turns drags on an area into a vertical offset for its content. Each change of offset goes
 * through setOffset, which limits it, moves the content and calls moved; Scroller uses that call
 * to hide items cut by the area's edges.
 */
#include "table/view/sideflows/scroller.h"

#include <algorithm>

#include "platform/input_event.h"

namespace table::view {

DragScroll::DragScroll(platform::NodeRef area, platform::NodeRef content, double height)
    : area_(area), content_(content), height_(height) {
    drags_ = area_.onPointer([this](platform::PointerEvent& e) { onPointer(e); });
}

void DragScroll::onPointer(platform::PointerEvent& e) {
    const double y = area_.fromStage(e.stage).y();
    if (e.kind == platform::PointerKind::DragStart) {
        grabY_ = y;
        grabOffset_ = offset_;
    } else if (e.kind == platform::PointerKind::DragMove) {
        // Measured from the grab, so the content does not jump: grabbed at 50 with offset -30, a
        // finger at 20 gives -60.
        setOffset(grabOffset_ + y - grabY_);
    }
}

void DragScroll::setContentHeight(double height) {
    contentHeight_ = height;
    setOffset(offset_);
}

void DragScroll::setOffset(double y) {
    // An area of 300 with content of 500 allows -200 to 0; content shorter than the area stays at
    // 0.
    offset_ = std::clamp(y, std::min(0.0, height_ - contentHeight_), 0.0);
    content_.setY(offset_);
    if (moved) moved();
}

Scroller::Scroller(platform::Display& display, const QString& name, double width, double height)
    : height_(height),
      area_(display.container(name)),
      content_(display.container()),
      scroll_(area_, content_, height) {
    area_.setClip({width, height});
    area_.addChild(content_);
    scroll_.moved = [this] { showWhollyInside(); };
}

void Scroller::add(platform::Node item, double top, double bottom) {
    content_.addChild(item);
    items_.push_back({std::move(item), top, bottom});
    contentHeight_ = std::max(contentHeight_, bottom);
    // Comes after the item is stored, so the resulting move also sets the new item's visibility.
    scroll_.setContentHeight(contentHeight_);
}

void Scroller::clear() {
    items_.clear();
    contentHeight_ = 0;
    scroll_.setContentHeight(0);
}

void Scroller::showWhollyInside() {
    const double offset = scroll_.offset();
    for (Item& i : items_)
        i.node.setVisible(i.top + offset >= 0 && i.bottom + offset <= height_);
}

}  // namespace table::view
