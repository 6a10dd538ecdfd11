#pragma once
// What C++ keeps for one item of the tree: its transform, origin, tint, hit flags, playing and listeners.
// It rides on the item's own transform list, so finding it is cheap and it goes with the item.

#include "platform/signal.h"

#include <QPointF>
#include <QQuickItem>
#include <cstdint>

#include "platform/clock.h"
#include "platform/display_tint.h"
#include "platform/input_event.h"

namespace platform {

class NodeData : public QQuickTransform {
    Q_OBJECT

  public:
    // The data of `item`, or null if it has none yet.
    static NodeData* find(const QQuickItem* item);
    // The data of `item`, made on first use from what the asset declares.
    static NodeData* of(QQuickItem* item);

    void applyTo(QMatrix4x4* matrix) const override;
    // Call after changing a transform field, so the item is drawn anew.
    void transformChanged() { update(); }
    // Back to what a newly made item of its asset holds, for an item that the display made again from
    // its reserve: the listeners go, and every handle to the item's former use turns empty.
    void startAfresh();

    QPointF origin;
    double scaleX = 1;
    double scaleY = 1;
    double rotation = 0;
    double turn = 0;
    ColorTransform tint;
    bool hitSelf = true;
    bool hitChildren = true;
    Pending playing;
    Signal<PointerEvent&> pointer;
    // How often the item was taken for a new use; a handle from an earlier use names a gone node.
    std::uint32_t use = 0;

  private:
    explicit NodeData(QQuickItem* item);
    void readAsset(const QQuickItem* item);
};

}  // namespace platform
