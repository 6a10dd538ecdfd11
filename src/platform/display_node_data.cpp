/*
 * Keeps an item's state in a record on the item itself. A lookup walks the item's transform list;
 * on a miss, a new record reads the item's declared properties and appends itself to that list.
 * Setting an item back for a new use resets the same record in place.
 */
#include "platform/display_node_data.h"

#include <QMatrix4x4>
#include <cmath>
#include <numbers>

namespace platform {
namespace {
double numberOr(const QObject* o, const char* name, double fallback) {
    const QVariant v = o->property(name);
    return v.isValid() ? v.toDouble() : fallback;
}

bool flagOr(const QObject* o, const char* name, bool fallback) {
    const QVariant v = o->property(name);
    return v.isValid() ? v.toBool() : fallback;
}
}  // namespace

NodeData::NodeData(QQuickItem* item) : QQuickTransform(item) {
    readAsset(item);
    appendToItem(item);
}

void NodeData::readAsset(const QQuickItem* item) {
    origin = {numberOr(item, "originX", 0), numberOr(item, "originY", 0)};
    hitSelf = flagOr(item, "hitSelf", true);
    hitChildren = flagOr(item, "hitChildren", true);
}

void NodeData::startAfresh() {
    ++use;
    playing.cancel();
    pointer.clear();
    scaleX = scaleY = 1;
    rotation = turn = 0;
    tint = {};
    readAsset(qobject_cast<QQuickItem*>(parent()));
    transformChanged();
}

NodeData* NodeData::find(const QQuickItem* item) {
    if (!item) return nullptr;
    auto list = const_cast<QQuickItem*>(item)->transform();
    for (qsizetype i = 0, n = list.count(&list); i < n; ++i) {
        if (auto* d = qobject_cast<NodeData*>(list.at(&list, i))) return d;
    }
    return nullptr;
}

NodeData* NodeData::of(QQuickItem* item) {
    if (auto* d = find(item)) return d;
    return new NodeData(item);
}

void NodeData::applyTo(QMatrix4x4* m) const {
    if (scaleX == 1 && scaleY == 1 && rotation == 0 && turn == 0) return;
    // A turn of 60 degrees halves the width; past 90 the cosine is negative, which mirrors the
    // item.
    const double squeeze = std::cos(turn * std::numbers::pi / 180);
    // The calls act on a point from last to first: shift the origin to zero, scale, rotate, shift
    // back. The origin itself thus stays put.
    m->translate(origin.x(), origin.y());
    m->rotate(rotation, 0, 0, 1);
    m->scale(scaleX * squeeze, scaleY);
    m->translate(-origin.x(), -origin.y());
}

}  // namespace platform
