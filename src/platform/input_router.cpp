
#include "platform/input_router.h"

#include <QGuiApplication>
#include <QLineF>
#include <QMouseEvent>
#include <QQuickWindow>
#include <QStyleHints>
#include <QTouchEvent>
#include <algorithm>

#include "platform/display.h"
#include "platform/display_node_access.h"
#include "platform/display_node_data.h"
#include "platform/failure.h"
#include "platform/input_hit.h"

namespace platform {
namespace {
// How far, in window pixels, a pressed pointer moves before it drags: a shaky tap stays a tap.
double dragThreshold() {
    return QGuiApplication::styleHints()->startDragDistance();
}

QPointF clampTo(QPointF p, const std::optional<QRectF>& bounds) {
    if (!bounds) return p;
    return {std::clamp(p.x(), bounds->left(), bounds->right()),
            std::clamp(p.y(), bounds->top(), bounds->bottom())};
}
}  // namespace

bool Router::handle(QEvent* e) {
    switch (e->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseMove:
            return handleMouse(static_cast<QMouseEvent*>(e));
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
        case QEvent::TouchCancel:
            return handleTouch(static_cast<QTouchEvent*>(e));
        case QEvent::Leave:
            left();
            return true;
        default:
            return true;  // double clicks are two clicks here
    }
}

bool Router::handleMouse(const QMouseEvent* e) {
    // Mouse events that a platform made out of touches would be a second copy of the same finger.
    if (e->source() != Qt::MouseEventNotSynthesized) return true;
    const QPointF pos = e->scenePosition();
    if (e->type() == QEvent::MouseButtonPress && e->button() == Qt::LeftButton) down(pos, Source::Mouse);
    if (source_ != Source::Mouse) return true;
    // A pressed mouse goes on reporting its moves beyond the window's edge, and the window may hear
    // that it left only at the release: the first move outside tells it.
    const QWindow* window = stage_->window();
    const bool inside = !window || QRectF(QPointF(), window->size()).contains(e->position());
    if (e->type() == QEvent::MouseMove && !inside && !outside_) left();
    outside_ = !inside;
    if (e->type() == QEvent::MouseMove) moved(pos);
    if (e->type() == QEvent::MouseButtonRelease && e->button() == Qt::LeftButton) up(pos);
    return true;
}

bool Router::handleTouch(const QTouchEvent* e) {
    if (e->type() == QEvent::TouchCancel) {
        if (source_ == Source::Touch) cancel();
        return true;
    }
    for (const QEventPoint& p : e->points()) {
        if (source_ == Source::None && p.state() == QEventPoint::Pressed) {
            touchId_ = p.id();
            down(p.scenePosition(), Source::Touch);
        } else if (source_ == Source::Touch && p.id() == touchId_) {
            if (p.state() == QEventPoint::Released)
                up(p.scenePosition());
            else if (p.state() == QEventPoint::Updated)
                moved(p.scenePosition());
        }
    }
    return true;
}

void Router::left() {
    outside_ = true;
    deliver(PointerKind::Leave, nullptr, lastPos_);
}

void Router::down(QPointF pos, Source source) {
    if (source_ != Source::None) return;  // one pointer at a time
    source_ = source;
    outside_ = false;
    pressPos_ = lastPos_ = pos;
    dragging_ = false;
    pressed_ = topmostAt(stage_, pos);
    if (pressed_ && pressed_->inherits("QQuickTextInput")) pressed_->forceActiveFocus(Qt::MouseFocusReason);
    showPressed(true);
    deliver(PointerKind::Press, pressed_, pos);
}

// A control that draws a pressed look (it declares `pressed`) shows it while the finger is on it, and not
// once the press has become a drag.
void Router::showPressed(bool on) {
    if (!on) {
        if (pressedLook_) pressedLook_->setProperty("pressed", false);
        pressedLook_ = nullptr;
        return;
    }
    for (QQuickItem* item = pressed_; item; item = item->parentItem()) {
        if (item->metaObject()->indexOfProperty("pressed") < 0) continue;
        pressedLook_ = item;
        item->setProperty("pressed", true);
        return;
    }
}

void Router::moved(QPointF pos) {
    lastPos_ = pos;
    if (!dragging_) {
        if (QLineF(pressPos_, pos).length() < dragThreshold()) return;
        dragging_ = true;
        showPressed(false);
        deliver(PointerKind::DragStart, pressed_, pos);
    }
    follow(pos);
    deliver(PointerKind::DragMove, pressed_, pos);
}

void Router::up(QPointF pos) {
    if (pos != lastPos_) moved(pos);  // a release away from the last move moved there first
    const QPointer<QQuickItem> under = topmostAt(stage_, pos, follow_.item);
    deliverRelease(under, pos);
    if (dragging_)
        deliver(PointerKind::Drop, under, pos);
    else if (under && under == pressed_)
        deliver(PointerKind::Click, under, pos);
    reset();
}

// Every gesture hears that it ended without a release, so none is left holding the finger.
void Router::cancel() {
    deliver(PointerKind::Cancel, pressed_, lastPos_);
    reset();
}

void Router::reset() {
    showPressed(false);
    source_ = Source::None;
    touchId_ = -1;
    dragging_ = false;
    pressed_ = nullptr;
    follow_ = {};
}

void Router::forget(const QQuickItem* item) {
    const auto within = [item](const QQuickItem* at) { return at && (at == item || item->isAncestorOf(at)); };
    if (within(pressed_)) pressed_ = nullptr;
    if (within(pressedLook_)) pressedLook_ = nullptr;
    if (within(follow_.item)) follow_ = {};
}

void Router::startDrag(QQuickItem* node, const DragOptions& options) {
    if (source_ == Source::None || !node || !node->parentItem()) return;
    const NodeRef ref = NodeAccess::ref(&display_, node);
    const QPointF held = node->parentItem()->mapFromScene(pressPos_);
    follow_ = {node, options.grabOffset.value_or(held - ref.position()), options.bounds};
}

void Router::follow(QPointF pos) {
    if (!follow_.item || !follow_.item->parentItem()) return;
    const QPointF held = follow_.item->parentItem()->mapFromScene(pos);
    NodeAccess::ref(&display_, follow_.item).setPosition(clampTo(held - follow_.offset, follow_.bounds));
}

// Bubbles from `target` up through its ancestors, then to the display.
void Router::deliver(PointerKind kind, QQuickItem* target, QPointF pos) {
    PointerEvent e = eventAt(kind, target, pos);
    raise(e, chainFrom(target), target);
}

// A release starts under the finger, but is for the first item up from there that holds the press: the
// items below it only see the finger pass, so a card let go over a button, or a finger slid onto one,
// works no button.
void Router::deliverRelease(QQuickItem* under, QPointF pos) {
    const QList<QPointer<QQuickItem>> chain = chainFrom(under);
    QQuickItem* holder = nullptr;
    for (const QPointer<QQuickItem>& at : chain) {
        if (pressed_ && (at == pressed_ || at->isAncestorOf(pressed_))) {
            holder = at;
            break;
        }
    }
    PointerEvent e = eventAt(PointerKind::Release, holder, pos);
    e.over = NodeAccess::ref(&display_, under);
    raise(e, chain, holder);
}

// The chain is taken before any listener runs, as listeners may take items out of the tree.
QList<QPointer<QQuickItem>> Router::chainFrom(QQuickItem* item) {
    QList<QPointer<QQuickItem>> chain;
    for (QQuickItem* at = item; at; at = at->parentItem())
        chain.append(at);
    return chain;
}

PointerEvent Router::eventAt(PointerKind kind, QQuickItem* target, QPointF pos) {
    PointerEvent e;
    e.kind = kind;
    e.target = NodeAccess::ref(&display_, target);
    e.name = target ? target->objectName() : QString();
    e.pressed = NodeAccess::ref(&display_, pressed_);
    e.stage = stage_->mapFromScene(pos);
    return e;
}

// Raises `e` on each item of `chain`, passing over those below `target`, then on the display.
void Router::raise(PointerEvent& e, const QList<QPointer<QQuickItem>>& chain, const QQuickItem* target) {
    e.passing = !chain.isEmpty();
    for (const QPointer<QQuickItem>& at : chain) {
        if (!at) continue;
        if (at == target) e.passing = false;
        if (NodeData* d = NodeData::find(at)) d->pointer.raise(e);
        if (e.stopped) return;
    }
    e.passing = false;
    guarded("display pointer listener", [&] { display_.pointer.raise(e); });
}

}  // namespace platform
