#pragma once
// Which item the pointer is over: the topmost named, visible, enabled item whose box holds the point,
// searching children before their parent and later children before earlier ones.

#include <QPointF>

#include <QQuickItem>

namespace platform {

// The item hit at `scenePos` (window coordinates) under `root`, passing over `skip` and its descendants;
// null if none.
QQuickItem* topmostAt(QQuickItem* root, QPointF scenePos, const QQuickItem* skip = nullptr);

}  // namespace platform
