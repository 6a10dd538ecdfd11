// signal.h must be read before any Qt header (it names a variable as Qt names a macro).
#include "platform/display_node_data.h"

#include "platform/input_hit.h"

namespace platform {
namespace {
bool inBox(const QQuickItem* item, QPointF scenePos) {
    const QPointF local = item->mapFromScene(scenePos);
    return local.x() >= 0 && local.y() >= 0 && local.x() < item->width() && local.y() < item->height();
}

// What C++ set, else what the asset declares, else true.
bool flag(const QQuickItem* item, bool NodeData::*field, const char* property) {
    if (const NodeData* d = NodeData::find(item)) return d->*field;
    const QVariant v = item->property(property);
    return !v.isValid() || v.toBool();
}
}  // namespace

QQuickItem* topmostAt(QQuickItem* root, QPointF scenePos, const QQuickItem* skip) {
    if (!root || root == skip || !root->isVisible() || !root->isEnabled()) return nullptr;
    if (root->clip() && !inBox(root, scenePos)) return nullptr;
    if (flag(root, &NodeData::hitChildren, "hitChildren")) {
        const QList<QQuickItem*> kids = root->childItems();
        for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
            if (QQuickItem* hit = topmostAt(*it, scenePos, skip)) return hit;
        }
    }
    if (flag(root, &NodeData::hitSelf, "hitSelf") && !root->objectName().isEmpty() && inBox(root, scenePos))
        return root;
    return nullptr;
}

}  // namespace platform
