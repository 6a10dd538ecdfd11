// The tree and geometry of a node.
#include "platform/display_node.h"

#include <QQuickItem>
#include <utility>

#include "platform/display.h"
#include "platform/display_node_access.h"
#include "platform/display_node_data.h"
#include "platform/display_reserve.h"
#include "platform/display_tint_tree.h"

namespace platform {
namespace {
// Breadth first, so the nearest of several parts with one name wins.
QQuickItem* findNamed(QQuickItem* root, const QString& name) {
    // The list grows while it is walked, hence the index: appending may move its storage and would
    // invalidate iterators. The root itself is not tested.
    QList<QQuickItem*> queue = root->childItems();
    for (qsizetype i = 0; i < queue.size(); ++i) {
        QQuickItem* it = queue[i];
        if (it->objectName() == name) return it;
        queue += it->childItems();
    }
    return nullptr;
}
}  // namespace

NodeRef::NodeRef(Display* display, QObject* item) : display_(display), item_(item) {
    // An item without data counts as use 0, here and in live().
    if (const NodeData* d = item ? NodeData::find(asItem(item)) : nullptr) use_ = d->use;
}

// A handle goes dead in two ways: the item is deleted, which clears the QPointer, or its use
// number has moved on. A handle made at use 3 yields null once the item's data says 4, though the
// item still exists. The methods here go through this check before touching the item.
QObject* NodeRef::live() const {
    QObject* item = item_.data();
    if (!item) return nullptr;
    const NodeData* d = NodeData::find(asItem(item));
    return (d ? d->use : 0) == use_ ? item : nullptr;
}

QString NodeRef::name() const {
    QObject* const self = live();
    return self ? self->objectName() : QString();
}

NodeRef NodeRef::parent() const {
    QObject* const self = live();
    if (!self) return NodeRef();
    QQuickItem* up = asItem(self)->parentItem();
    // An item set aside, or not yet put anywhere, has no parent as far as the screen is concerned.
    if (display_ && (up == display_->aside() || up == display_->nursery())) return NodeRef();
    return NodeRef(display_, up);
}

int NodeRef::childCount() const {
    QObject* const self = live();
    return self ? static_cast<int>(asItem(self)->childItems().size()) : 0;
}

NodeRef NodeRef::childAt(int index) const {
    QObject* const self = live();
    if (!self) return {};
    const auto kids = asItem(self)->childItems();
    return index >= 0 && index < kids.size() ? NodeRef(display_, kids[index]) : NodeRef();
}

int NodeRef::childIndex(const NodeRef& child) const {
    QObject* const self = live();
    QObject* const other = child.live();
    if (!self || !other) return -1;
    return static_cast<int>(asItem(self)->childItems().indexOf(asItem(other)));
}

// Qt ignores setParentItem when the parent stays the same, so the explicit move to the top is what
// raises a node that is already a child here.
void NodeRef::addChild(const NodeRef& child) {
    QObject* const self = live();
    QObject* const other = child.live();
    if (!self || !other) return;
    asItem(other)->setParentItem(asItem(self));
    NodeRef(child).moveToTop();
}

void NodeRef::addChildAt(const NodeRef& child, int index) {
    QObject* const self = live();
    QObject* const other = child.live();
    addChild(child);
    if (!self || !other) return;
    const auto kids = asItem(self)->childItems();
    // The child is now last, and `index` counts places among the others. With [a, b, c, X], index
    // 1 gives [a, X, b, c]; index 3 or more, or a negative one, leaves X on top.
    if (index >= 0 && index < kids.size() - 1) asItem(other)->stackBefore(kids[index]);
}

void NodeRef::removeChild(const NodeRef& child) {
    // A child that hangs under another node stays where it is.
    if (child.parent() == *this) NodeRef(child).removeFromParent();
}

void NodeRef::removeFromParent() {
    QObject* const self = live();
    if (!self) return;
    // With a display, the item moves under the aside item instead of losing its parent, so it
    // stays in the window; parent() reports such a node as having none.
    asItem(self)->setParentItem(display_ ? qobject_cast<QQuickItem*>(display_->aside()) : nullptr);
}

void NodeRef::moveToTop() {
    QObject* const self = live();
    if (!self || !asItem(self)->parentItem()) return;
    const auto kids = asItem(self)->parentItem()->childItems();
    // stackAfter needs a sibling, so an item that is already last must not be stacked after
    // itself.
    if (kids.last() != self) asItem(self)->stackAfter(kids.last());
}

void NodeRef::swapChildren(const NodeRef& a, const NodeRef& b) {
    QObject* const self = live();
    int i = childIndex(a);
    int j = childIndex(b);
    // childIndex gives -1 for a dead handle or a node that is no child here, so past this line
    // `self` and both items are live.
    if (i < 0 || j < 0 || i == j) return;
    // Chosen before `i` and `j` are put in order, while each index still belongs to its own
    // argument.
    QQuickItem* low = asItem(i < j ? a.live() : b.live());
    QQuickItem* high = asItem(i < j ? b.live() : a.live());
    if (i > j) std::swap(i, j);
    high->stackBefore(low);  // high now at i, low at i + 1
    // Swapping A and D in [A, B, C, D]: the step above gives [D, A, B, C], then A goes after the
    // item now at 3, which is C, giving [D, B, C, A]. Neighbours are already swapped by the first
    // step.
    if (j > i + 1) low->stackAfter(asItem(self)->childItems()[j]);
}

NodeRef NodeRef::child(const QString& path) const {
    QObject* const self = live();
    QQuickItem* at = asItem(self);
    // Each part is looked for at any depth below the last match, and the search does not go back:
    // if the nearest "a" holds no "b", "a/b" is empty even if another "a" has one. An empty path
    // ends at the node itself and so also gives an empty handle.
    for (const QString& part : path.split(u'/', Qt::SkipEmptyParts)) {
        if (!at) break;
        at = findNamed(at, part);
    }
    return at && at != self ? NodeRef(display_, at) : NodeRef();
}

// Qt places an item by its top-left corner, a node by its origin. With the origin at 50 and the
// item at 10, x() is 60, and setX(60) puts the item back at 10. The getters and setters must apply
// the same offset.
double NodeRef::x() const {
    QObject* const self = live();
    return self ? asItem(self)->x() + NodeData::of(asItem(self))->origin.x() : 0;
}
double NodeRef::y() const {
    QObject* const self = live();
    return self ? asItem(self)->y() + NodeData::of(asItem(self))->origin.y() : 0;
}

void NodeRef::setX(double v) {
    QObject* const self = live();
    if (self) asItem(self)->setX(v - NodeData::of(asItem(self))->origin.x());
}

void NodeRef::setY(double v) {
    QObject* const self = live();
    if (self) asItem(self)->setY(v - NodeData::of(asItem(self))->origin.y());
}

void NodeRef::setPosition(QPointF p) {
    QObject* const self = live();
    if (self) asItem(self)->setPosition(p - NodeData::of(asItem(self))->origin);
}

double NodeRef::width() const {
    QObject* const self = live();
    return self ? asItem(self)->width() : 0;
}
double NodeRef::height() const {
    QObject* const self = live();
    return self ? asItem(self)->height() : 0;
}

void NodeRef::setSize(double w, double h) {
    QObject* const self = live();
    if (self) asItem(self)->setSize({w, h});
}

namespace {
// Reads one of the numbers in NodeData, picked by member pointer. A dead handle gives 0, for the
// scales too.
double field(QObject* item, double NodeData::*f) {
    return item ? NodeData::of(asItem(item))->*f : 0;
}

void setField(QObject* item, double NodeData::*f, double v) {
    if (!item) return;
    NodeData* d = NodeData::of(asItem(item));
    // An unchanged value stops here, so setting the same number every frame does not call
    // transformChanged.
    if (d->*f == v) return;
    d->*f = v;
    d->transformChanged();
}
}  // namespace

double NodeRef::scaleX() const {
    return field(live(), &NodeData::scaleX);
}
double NodeRef::scaleY() const {
    return field(live(), &NodeData::scaleY);
}
double NodeRef::rotation() const {
    return field(live(), &NodeData::rotation);
}
double NodeRef::turn() const {
    return field(live(), &NodeData::turn);
}
void NodeRef::setScaleX(double v) {
    setField(live(), &NodeData::scaleX, v);
}
void NodeRef::setScaleY(double v) {
    setField(live(), &NodeData::scaleY, v);
}
void NodeRef::setRotation(double degrees) {
    setField(live(), &NodeData::rotation, degrees);
}
void NodeRef::setTurn(double degrees) {
    setField(live(), &NodeData::turn, degrees);
}

void NodeRef::setScale(double v) {
    setScaleX(v);
    setScaleY(v);
}

double NodeRef::alpha() const {
    QObject* const self = live();
    return self ? asItem(self)->opacity() : 0;
}

void NodeRef::setAlpha(double v) {
    QObject* const self = live();
    // Qt holds opacity within 0 to 1, so alpha() after setAlpha(1.5) is 1.
    if (self) asItem(self)->setOpacity(v);
}

bool NodeRef::visible() const {
    QObject* const self = live();
    // Qt's effective visibility: false while an ancestor is hidden, even after setVisible(true) on
    // this node.
    return self && asItem(self)->isVisible();
}

void NodeRef::setVisible(bool v) {
    QObject* const self = live();
    if (self) asItem(self)->setVisible(v);
}

void NodeRef::setClip(QSizeF size) {
    QObject* const self = live();
    if (!self) return;
    asItem(self)->setSize(size);
    asItem(self)->setClip(true);
}

void NodeRef::setTint(const ColorTransform& t) {
    QObject* const self = live();
    if (!self) return;
    // Kept so that tint() can give it back; tintTree is what passes it to the items.
    NodeData::of(asItem(self))->tint = t;
    tintTree(asItem(self), t);
}

ColorTransform NodeRef::tint() const {
    QObject* const self = live();
    return self ? NodeData::of(asItem(self))->tint : ColorTransform{};
}

Node::Node(Node&& other) noexcept : NodeRef(other) {
    // Ownership has moved, so the other's destructor must find nothing to remove.
    other.item_.clear();
}

Node& Node::operator=(Node&& other) noexcept {
    // Without this test, assigning a node to itself would give up its own item in reset().
    if (this != &other) {
        reset();
        display_ = other.display_;
        item_ = other.item_;
        // The use goes along with the item; with a stale number live() would take the item for
        // gone.
        use_ = other.use_;
        other.item_.clear();
    }
    return *this;
}

Node::~Node() {
    reset();
}

namespace {
// Sets aside, in the window, what other nodes own and hung in `tree` (an item no object owns), before
// the tree leaves the window to go: a shape taken out of a window and put back would be drawn from a
// stale picture, and its owner may put it up again.
void setAsideWhatOthersOwn(QQuickItem* tree, QQuickItem* aside) {
    // childItems() returns a copy, so moving children out during the loop is fine. A child with a
    // QObject parent goes with the tree and is searched further; one without is moved whole, with
    // everything below it.
    for (QQuickItem* child : tree->childItems()) {
        if (child->parent())
            setAsideWhatOthersOwn(child, aside);
        else
            child->setParentItem(aside);
    }
}
}  // namespace

void Node::reset() {
    // Read before the handle is cleared, since live() needs it. If the item has since been taken
    // for another use this is null, and the new user's item is left alone.
    QObject* item = live();
    item_.clear();
    if (!item) return;
    // Playback ends whether the item is kept for reuse or deleted.
    if (NodeData* d = NodeData::find(asItem(item))) d->playing.cancel();
    // A made item that the display keeps for its next use is not deleted.
    if (display_) {
        Reserve& reserve = display_->reserve();
        if (reserve.keep(asItem(item))) return;
        // The item itself goes, but the reserve first gets its chance at what hangs within it;
        // only then is what others own moved out, and both must happen before the tree leaves the
        // window.
        reserve.keepWithin(asItem(item));
        setAsideWhatOthersOwn(asItem(item), qobject_cast<QQuickItem*>(display_->aside()));
    }
    asItem(item)->setParentItem(nullptr);
    item->deleteLater();
}

void NodeRef::adopt(Node child) {
    QObject* const self = live();
    QObject* item = child.live();
    // If either side is empty, `child` still owns its item, if any, and its destructor disposes of
    // it on return.
    if (!item || !self) return;
    addChild(child);
    // Comes after addChild, which needs the handle live, and before the return, where the
    // destructor would otherwise take the item out again.
    child.item_.clear();
    // The QObject parent makes the item go with this one, and marks it as owned for
    // setAsideWhatOthersOwn.
    item->setParent(self);
}

}  // namespace platform
