#pragma once
// Which item a tap at a point goes to: the owner of what is drawn topmost there, searching children
// before their parent and later children before earlier ones. A named item owns what it draws and what
// its unnamed parts draw. Where an item draws nothing the search goes on beneath it; drawing that no
// named item owns takes the tap for nobody, so it reaches nothing hidden under it.

#include <QPointF>

#include <QQuickItem>

namespace platform {

// The item hit at `scenePos` (window coordinates) under `root`, passing over `skip` and its descendants;
// null if nothing drawn there answers.
QQuickItem* topmostAt(QQuickItem* root, QPointF scenePos, const QQuickItem* skip = nullptr);

}  // namespace platform
