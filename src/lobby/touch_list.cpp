/*
 * Scrolls a clipped column of rows under the finger and reports the row that was tapped. Pointer
 * events begin, move and end a press; a per-frame tick selects the pressed row after a delay, lets
 * the list coast, springs it back into bounds and fades the scroll bar. Both work on one offset, 0
 * at the top and negative when scrolled down. The tick stops itself once nothing changes, so code
 * that starts a change has to call wake().
 */
#include "lobby/touch_list.h"

#include <algorithm>
#include <cmath>

#include "platform/input_event.h"

namespace lobby {
namespace {

// The scroll bar's rate of appearing and fading, in tenths of its opacity per tick.
constexpr int kBarStep = 1;
constexpr double kCoastDecay = 0.9;
// The springs are not alike: 0.3 and 0.8 are the share of the overshoot left after a tick, 0.1 is
// the share taken away.
constexpr double kTopSpring = 0.3;
constexpr double kShortSpring = 0.8;
constexpr double kBottomSpring = 0.1;
constexpr double kBarInset = 5;

}  // namespace

TouchList::TouchList(platform::Display& display, double width, double height)
    : display_(display),
      height_(height),
      area_(display.container(QStringLiteral("touchList"))),
      list_(display.container(QStringLiteral("touchListRows"))),
      ground_(display.create(QStringLiteral("ListGround"), QStringLiteral("listGround"))),
      bar_(display.create(QStringLiteral("ListScrollBar"), QStringLiteral("scrollBar"))) {
    area_.setClip({width, height});
    ground_.setSize(width, height);
    list_.addChild(ground_);
    area_.addChild(list_);
    area_.addChild(bar_);
    bar_.setX(width - kBarInset);
    bar_.setVisible(false);
    bar_.setAlpha(barOpacity());
    subs_ += area_.onPointer([this](platform::PointerEvent& e) { onPointer(e); });
    // A release anywhere ends the press, also one that lands outside the list; a touch the system took
    // away ends it as a release that selects nothing.
    subs_ += display.pointer.connect([this](platform::PointerEvent& e) {
        using K = platform::PointerKind;
        if (!pressed_) return;
        if (e.kind == K::Release || e.kind == K::Drop)
            release(e);
        else if (e.kind == K::Cancel)
            letGo();
    });
    wake();  // the new bar fades first
}

// The flag tells a release() still on the stack that the list is gone; the tick is cancelled
// because its callback holds `this`.
TouchList::~TouchList() {
    *alive_ = false;
    tick_.cancel();
}

void TouchList::addListItem(std::unique_ptr<ListRow> row) {
    platform::NodeRef n = row->node();
    // Rows stack by their own heights: after rows of 90 and 120 the next one is placed at 210.
    n.setY(content_);
    content_ += n.height();
    list_.addChild(n);
    rows_.push_back(std::move(row));
    drawBar();
}

void TouchList::drawBar() {
    if (height_ < content_) {
        // The bar is to the view as the view is to the rows: a view of 1225 over 2450 of rows
        // gives a bar of 612.5.
        bar_.setSize(4, height_ / content_ * height_);
        bar_.setVisible(true);
        barTenths_ = 0;
        bar_.setAlpha(0);
    }
}

void TouchList::onPointer(platform::PointerEvent& e) {
    using K = platform::PointerKind;
    switch (e.kind) {
        case K::Press:
            press(e);
            break;
        case K::DragStart:
        case K::DragMove:
            if (pressed_) move(localY(e.stage));
            break;
        case K::Release:
        case K::Drop:
            // The display-wide handler may see the same release; letGo() clears pressed_, so
            // whichever comes second does nothing.
            if (pressed_) release(e);
            break;
        default:
            break;
    }
}

ListRow* TouchList::rowAt(platform::NodeRef target) const {
    // The touched node may lie deep inside a row, so the search climbs to the area; a touch on the
    // bare ground finds no row.
    for (platform::NodeRef n = target; n && !(n == area_); n = n.parent())
        for (const auto& r : rows_)
            if (r->node() == n) return r.get();
    return nullptr;
}

double TouchList::localY(QPointF stage) const {
    // Measured in the area, which stands still, and not in the rows, which move with the drag.
    return area_.fromStage(stage).y();
}

void TouchList::press(const platform::PointerEvent& e) {
    if (ListRow* row = rowAt(e.target)) {
        if (tapItem_) tapItem_->unselectItem();
        tapItem_ = row;
        // A list that is still moving takes the press as a stop, not as a tap.
        if (barTenths_ == 0) {
            tapDelayTime_ = 0;
            tapEnabled_ = true;
        }
    }
    pressed_ = true;
    inertiaY_ = 0;
    firstY_ = localY(e.stage);
    lastY_ = firstY_;  // the first dragging step is measured from the press
    listY_ = offset_;
    // Limits for the finger's travel, not for the offset. With a view of 1225, rows of 2000 and an
    // offset of -100, travel may run from -675 to 100. For a short list at the top both limits are
    // 0.
    maxY_ = -offset_;
    minY_ = std::min(-offset_, height_ - content_ - offset_);
    wake();
}

void TouchList::move(double y) {
    totalY_ = y - firstY_;
    // Up to this distance the press stays a possible tap and nothing scrolls; once passed, the
    // drag lasts until the finger lifts.
    if (std::abs(totalY_) > kScrollRatio) isTouching_ = true;
    if (!isTouching_) return;
    diffY_ = y - lastY_;
    lastY_ = y;
    // Travel past a limit counts by its square root, so pulling 100 too far shows as 10.
    if (totalY_ < minY_) totalY_ = minY_ - std::sqrt(minY_ - totalY_);
    if (totalY_ > maxY_) totalY_ = maxY_ + std::sqrt(totalY_ - maxY_);
    setOffset(listY_ + totalY_);
    onTapDisabled();
    wake();
}

void TouchList::release(const platform::PointerEvent& e) {
    // A listener may destroy this list during the raise below; the copy keeps the flag readable so
    // that no member is touched afterwards.
    const std::shared_ptr<bool> alive = alive_;
    ListRow* row = rowAt(e.target);
    if (row && row == tapItem_ && row->armed()) {
        if (barTenths_ == 0) {
            tapEnabled_ = false;
            tapDelayTime_ = 0;
            row->unselectItem();
            itemSelected.raise(*row);
            if (!*alive) return;
        }
    }
    letGo();
}

void TouchList::letGo() {
    pressed_ = false;
    if (isTouching_) {
        isTouching_ = false;
        // The last dragging step becomes the coasting speed per tick.
        inertiaY_ = diffY_;
    }
    onTapDisabled();
    wake();
    // Raised last, after the press is fully cleared, with no member used afterwards.
    lifted.raise();
}

void TouchList::onTapDisabled() {
    if (tapItem_) tapItem_->unselectItem();
    tapEnabled_ = false;
    tapDelayTime_ = 0;
}

void TouchList::setOffset(double y) {
    offset_ = y;
    list_.setY(y);
}

void TouchList::placeBar() {
    if (content_ <= 0) return;
    // With a view of 1225, rows of 2450 and an offset of -1225 the bar starts at 612.5 and ends at
    // the view's lower edge.
    bar_.setY(height_ * std::min(1.0, -offset_ / content_));
}

void TouchList::onTick() {
    // A drag begun before the delay runs out clears tapEnabled_, and the row stays unselected.
    if (tapEnabled_ && ++tapDelayTime_ > kMaxTapDelay) {
        if (tapItem_) tapItem_->selectItem();
        tapDelayTime_ = 0;
        tapEnabled_ = false;
    }
    if (!isTouching_) {
        const double bottom = height_ - content_;
        if (offset_ > 0) {
            inertiaY_ = 0;
            // An overshoot of 10 goes to 3 and then to 0, as anything under 1 snaps into place.
            setOffset(offset_ * kTopSpring < 1 ? 0 : offset_ * kTopSpring);
        } else if (content_ >= height_ && offset_ < bottom) {
            inertiaY_ = 0;
            double gap = bottom - offset_;
            // A gap of 10 closes by 1 in this tick; a gap of 1 or less is closed whole, or the
            // list would only creep towards its end.
            if (gap > 1) gap *= kBottomSpring;
            setOffset(offset_ + gap);
        } else if (content_ < height_ && offset_ < 0) {
            inertiaY_ = 0;
            setOffset(offset_ * kShortSpring > -1 ? 0 : offset_ * kShortSpring);
        }
        // A speed of 10 moves the list by 10, 9, 8.1 and so on; at 1 or below it is set to exactly
        // 0, which atRest() tests for.
        if (std::abs(inertiaY_) > 1) {
            setOffset(offset_ + inertiaY_);
            inertiaY_ *= kCoastDecay;
        } else {
            inertiaY_ = 0;
        }
        if (inertiaY_ != 0) {
            barTenths_ = std::min(10, barTenths_ + kBarStep);
            placeBar();
        } else if (barTenths_ > 0) {
            barTenths_ = std::max(0, barTenths_ - kBarStep);
        }
    } else {
        barTenths_ = std::min(10, barTenths_ + kBarStep);
        placeBar();
    }
    bar_.setAlpha(barTenths_ / 10.0);
    if (atRest()) tick_.cancel();
}

bool TouchList::atRest() const {
    const bool inBounds =
        offset_ <= 0 && (content_ >= height_ ? offset_ >= height_ - content_ : offset_ >= 0);
    return !tapEnabled_ && !isTouching_ && inertiaY_ == 0 && barTenths_ == 0 && inBounds;
}

void TouchList::wake() {
    if (!tick_.active()) tick_ = display_.clock().everyFrame([this] { onTick(); });
}

}  // namespace lobby
