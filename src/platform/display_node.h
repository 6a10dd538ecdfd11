#pragma once
// Handles to items of the display tree. `NodeRef` names an item without owning it (it turns empty when
// the item goes); `Node` owns the item it was made with and removes it when destroyed.
//
// Coordinates: a node's position is where its origin sits in its parent's coordinates. Scale, rotation
// and turn are about the origin. A node's own coordinates (for its children and for point conversion)
// have (0, 0) at the top-left corner of its box, width by height; the origin is a point in that box
// (an asset declares it, see display.h). Depth order is the order of children: the last is on top.

#include "platform/signal.h"

#include <QColor>
#include <QImage>
#include <QList>
#include <QPointF>
#include <QPointer>
#include <QRectF>
#include <QString>
#include <cstdint>
#include <functional>
#include <optional>

#include "platform/display_tint.h"

namespace platform {

class Display;
struct PointerEvent;

class Node;

class NodeRef {
  public:
    NodeRef() = default;
    bool valid() const { return live() != nullptr; }
    explicit operator bool() const { return valid(); }
    bool operator==(const NodeRef& o) const { return live() == o.live(); }
    Display* display() const { return display_; }

    // Instance name (the item's objectName).
    QString name() const;

    // --- tree ---
    NodeRef parent() const;
    int childCount() const;
    NodeRef childAt(int index) const;
    // Index of `child` among this node's children, -1 if it is not one.
    int childIndex(const NodeRef& child) const;
    // Adds `child` on top of the others (taking it from any former parent).
    void addChild(const NodeRef& child);
    // Adds `child` at depth `index` (0 is the bottom); an index past the end puts it on top.
    void addChildAt(const NodeRef& child, int index);
    // Adds `child` and hands it over: it goes when this node's item goes.
    void adopt(Node child);
    void removeChild(const NodeRef& child);
    void removeFromParent();
    // Puts this node above its siblings.
    void moveToTop();
    // Swaps the depths of two children of this node.
    void swapChildren(const NodeRef& a, const NodeRef& b);
    // The nearest descendant named `path`; "a/b" finds b inside a. Empty if there is none.
    NodeRef child(const QString& path) const;

    // --- geometry ---
    double x() const;
    double y() const;
    QPointF position() const { return {x(), y()}; }
    void setX(double v);
    void setY(double v);
    void setPosition(QPointF p);
    double width() const;
    double height() const;
    void setSize(double w, double h);
    double scaleX() const;
    double scaleY() const;
    void setScaleX(double v);  // -1 mirrors
    void setScaleY(double v);
    void setScale(double v);  // both axes
    double rotation() const;  // degrees, clockwise
    void setRotation(double degrees);
    // Turn about the vertical axis in degrees, for card flips. Drawn as a horizontal squeeze by cos(turn)
    // (no perspective, so every renderer shows the same); past 90 degrees the node shows mirrored.
    double turn() const;
    void setTurn(double degrees);
    double alpha() const;
    void setAlpha(double v);
    bool visible() const;
    void setVisible(bool v);
    // Clips the children to the box from (0, 0) to `size` in this node's coordinates (and sets its size).
    void setClip(QSizeF size);

    // --- colour ---
    // Applies `t` to every colour drawn by this node and its descendants (replacing any tint set on them).
    void setTint(const ColorTransform& t);
    ColorTransform tint() const;

    // --- text and states ---
    QString text() const;
    void setText(const QString& text);
    int state() const;  // the item's stateNo
    int stateCount() const;
    bool playing() const;
    // The state a label names; none if the asset has no such label.
    std::optional<int> stateOf(const QString& label) const;
    // Shows state `n` and stops. An unknown label throws std::invalid_argument; `n` is clamped.
    void gotoAndStop(int n);
    void gotoAndStop(const QString& label);
    // Shows a state and plays on from it, one state per display frame.
    void gotoAndPlay(int n);
    void gotoAndPlay(const QString& label);
    void play();
    void stop();

    // --- pictures and shapes ---
    // Picture nodes: shows `image`, stretched to the node's size (which it takes if still empty).
    void setImage(const QImage& image);
    // Arc nodes (an asset drawn by the shared Arc, display_arc.h): sweeps the band through `degrees`.
    void setSweep(double degrees);

    // --- input ---
    // Whether this node itself, and whether its children, can be hit by the pointer (both by default).
    void setHitSelf(bool on);
    void setHitChildren(bool on);
    // False for a control hit as one piece, over its whole box.
    bool hitChildren() const;
    // Whether the node is a field to type in, which takes taps over its box, empty or not.
    bool takesText() const;
    // Hears pointer events that bubble through this node; see input_event.h.
    [[nodiscard]] Subscription onPointer(std::function<void(PointerEvent&)> fn);
    [[nodiscard]] Subscription onPress(std::function<void(PointerEvent&)> fn);
    // A release whose press began on this node or inside it.
    [[nodiscard]] Subscription onRelease(std::function<void(PointerEvent&)> fn);
    // Any release over this node, wherever the press began, a drag's too.
    [[nodiscard]] Subscription onReleaseOver(std::function<void(PointerEvent&)> fn);
    [[nodiscard]] Subscription onClick(std::function<void(PointerEvent&)> fn);

    // --- coordinates and hit tests, in stage units ---
    QPointF toStage(QPointF local) const;
    QPointF fromStage(QPointF stage) const;
    // The box of this node as drawn on the stage (bounding rectangle after all transforms).
    QRectF stageBounds() const;
    // Whether the stage point lies in this node's box.
    bool hits(QPointF stage) const;
    // Whether the stage bounding boxes of two nodes overlap.
    bool overlaps(const NodeRef& other) const;

  protected:
    friend struct NodeAccess;
    NodeRef(Display* display, QObject* item);
    // The item, or null once it went or was taken for another use.
    QObject* live() const;
    Display* display_ = nullptr;
    QPointer<QObject> item_;
    // The item's use when this handle was made (see the display's reserve of made items).
    std::uint32_t use_ = 0;
};

// Owns its item: destroying the Node takes the item out of the tree at once and deletes it later, so a
// node may be dropped from inside its own event.
class Node : public NodeRef {
  public:
    Node() = default;
    Node(Node&& other) noexcept;
    Node& operator=(Node&& other) noexcept;
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;
    ~Node();
    // Takes the item out of the tree now and deletes it later; the node is empty afterwards.
    void reset();

  private:
    friend struct NodeAccess;
    using NodeRef::NodeRef;
};

}  // namespace platform
