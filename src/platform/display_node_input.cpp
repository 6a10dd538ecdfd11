// Hit flags, pointer listeners and coordinate conversion of a node.
#include "platform/display_node.h"

#include <QQuickItem>

#include "platform/display.h"
#include "platform/display_node_access.h"
#include "platform/display_node_data.h"
#include "platform/failure.h"

namespace platform {
namespace {
QQuickItem* stageOf(const Display* display) {
    return display ? NodeAccess::item(display->stage()) : nullptr;
}

// Which releases a listener hears: those whose press began within its node, or every one over it.
enum class Releases { PressedWithin, AllOver };

// With no kind given the listener hears each kind; an empty node yields an empty subscription.
Subscription listen(QObject* item, std::optional<PointerKind> kind, std::function<void(PointerEvent&)> fn,
                    Releases releases = Releases::PressedWithin) {
    if (!item) return {};
    return NodeData::of(asItem(item))->pointer.connect([kind, releases, fn = std::move(fn)](PointerEvent& e) {
        if (kind && e.kind != *kind) return;
        // This binds listeners of all kinds too: onPointer keeps the default, so a passing release
        // reaches only what onReleaseOver attached.
        if (e.kind == PointerKind::Release && e.passing && releases != Releases::AllOver) return;
        guarded("pointer listener", [&] { fn(e); });
    });
}
}  // namespace

void NodeRef::setHitSelf(bool on) {
    QObject* const self = live();
    if (self) NodeData::of(asItem(self))->hitSelf = on;
}

void NodeRef::setHitChildren(bool on) {
    QObject* const self = live();
    if (self) NodeData::of(asItem(self))->hitChildren = on;
}

bool NodeRef::hitChildren() const {
    QObject* const self = live();
    // An empty node answers true, like the default. Asking a live item can create its data, which
    // joins the item's transform list.
    return !self || NodeData::of(asItem(self))->hitChildren;
}

bool NodeRef::takesText() const {
    QObject* const self = live();
    // Asked by class name, as Qt keeps this class in its private headers.
    return self && self->inherits("QQuickTextInput");
}

Subscription NodeRef::onPointer(std::function<void(PointerEvent&)> fn) {
    return listen(live(), std::nullopt, std::move(fn));
}

Subscription NodeRef::onPress(std::function<void(PointerEvent&)> fn) {
    return listen(live(), PointerKind::Press, std::move(fn));
}

Subscription NodeRef::onRelease(std::function<void(PointerEvent&)> fn) {
    return listen(live(), PointerKind::Release, std::move(fn));
}

Subscription NodeRef::onReleaseOver(std::function<void(PointerEvent&)> fn) {
    return listen(live(), PointerKind::Release, std::move(fn), Releases::AllOver);
}

Subscription NodeRef::onClick(std::function<void(PointerEvent&)> fn) {
    return listen(live(), PointerKind::Click, std::move(fn));
}

// Without a live node or a stage the point comes back unchanged.
QPointF NodeRef::toStage(QPointF local) const {
    QObject* const self = live();
    QQuickItem* stage = stageOf(display_);
    return self && stage ? asItem(self)->mapToItem(stage, local) : local;
}

QPointF NodeRef::fromStage(QPointF stage) const {
    QObject* const self = live();
    QQuickItem* root = stageOf(display_);
    return self && root ? asItem(self)->mapFromItem(root, stage) : stage;
}

QRectF NodeRef::stageBounds() const {
    QObject* const self = live();
    QQuickItem* stage = stageOf(display_);
    if (!self || !stage) return {};
    // For a turned node this is the upright box around its corners: a 100 by 100 square at 45
    // degrees gives about 141 by 141.
    return asItem(self)->mapRectToItem(stage, QRectF(0, 0, width(), height()));
}

bool NodeRef::hits(QPointF stage) const {
    // The live() test matters, since for an empty node fromStage returns the stage point as it
    // came. Testing in the node's own coordinates keeps a turned node exact.
    return live() && QRectF(0, 0, width(), height()).contains(fromStage(stage));
}

bool NodeRef::overlaps(const NodeRef& other) const {
    // Compares upright boxes, so turned nodes can count as overlapping while their shapes are
    // apart; boxes that merely share an edge do not.
    return valid() && other.valid() && stageBounds().intersects(other.stageBounds());
}

}  // namespace platform
