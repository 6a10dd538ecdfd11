#pragma once
// Inside the platform layer only: turns handles into Qt Quick items and back.

#include <QQuickItem>

#include "platform/display_node.h"

namespace platform {

struct NodeAccess {
    static NodeRef ref(Display* display, QQuickItem* item) { return NodeRef(display, item); }
    static Node own(Display* display, QQuickItem* item) { return Node(display, item); }
    static QQuickItem* item(const NodeRef& node) { return qobject_cast<QQuickItem*>(node.live()); }
};

// A node's item, which is always a Qt Quick item: the handle keeps it as a plain object.
inline QQuickItem* asItem(QObject* o) {
    return static_cast<QQuickItem*>(o);
}

}  // namespace platform
