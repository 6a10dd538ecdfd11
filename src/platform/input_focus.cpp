/*
 * Decides from visibility and geometry whether an item may hold the keyboard focus, and uses that
 * one test both to grant focus and to withdraw it.
 */
#include "platform/input_focus.h"

#include <QQuickItem>

#include "platform/window_stage.h"

namespace platform {

bool onScreen(const StageWindow& window, const QQuickItem* item) {
    const QQuickItem* stage = window.stage();
    // Running out of parents before the stage means the item stands elsewhere.
    for (const QQuickItem* up = item; up != stage; up = up->parentItem())
        if (!up || !up->isVisible() || up->opacity() <= 0) return false;
    const QRectF box = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    const QRectF area = stage->mapRectToScene(QRectF(QPointF(), stage->size()));
    // Partial overlap is enough, but a box that only touches the stage's edge, or has no area,
    // fails.
    return box.intersects(area);
}

void focusOnScreen(QQuickItem* item) {
    const auto* window = item ? qobject_cast<const StageWindow*>(item->window()) : nullptr;
    if (window && onScreen(*window, item)) item->forceActiveFocus(Qt::OtherFocusReason);
}

bool dropFocusOffScreen(StageWindow& window) {
    QQuickItem* focused = window.activeFocusItem();
    // The content item holding focus means no field does.
    if (!focused || focused == window.contentItem() || onScreen(window, focused)) return false;
    focused->setFocus(false);
    return true;
}

}  // namespace platform
