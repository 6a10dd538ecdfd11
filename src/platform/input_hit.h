#pragma once
// Which item a tap at a point goes to: the owner of what is drawn topmost there, searching children
// before their parent and later children before earlier ones. A named item owns what it draws and what
// its unnamed parts draw. Where an item draws nothing the search goes on beneath it; drawing that no
// named item owns takes the tap for nobody, so it reaches nothing hidden under it.

#include <QPointF>
#include <QRectF>
#include <vector>

#include <QQuickItem>

namespace platform {

// The item hit at `scenePos` (window coordinates) under `root`, passing over `skip` and its descendants;
// null if nothing drawn there answers.
QQuickItem* topmostAt(QQuickItem* root, QPointF scenePos, const QQuickItem* skip = nullptr);

// One part of what the window shows: where an item itself draws (a text only where its letters stand),
// within its holders' clips, in window coordinates.
struct DrawnPart {
    const QQuickItem* item;
    QRectF box;
    // A filled box or picture, which hides what lies beneath it.
    bool hides;
};

// What `root` and its parts draw, in the order drawn, but for what only tints what lies beneath (a glow,
// a highlight, a dim cover that passes taps on).
std::vector<DrawnPart> drawnParts(const QQuickItem* root);

}  // namespace platform
