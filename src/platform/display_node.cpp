// The tree and geometry of a node.
#include "platform/display_node.h"

#include <QQuickItem>
#include <utility>

#include "platform/display.h"
#include "platform/display_node_access.h"
#include "platform/display_node_data.h"
#include "platform/display_tint_tree.h"

namespace platform {
namespace {
// Breadth first, so the nearest of several parts with one name wins.
QQuickItem* findNamed(QQuickItem* root, const QString& name) {
    QList<QQuickItem*> queue = root->childItems();
    for (qsizetype i = 0; i < queue.size(); ++i) {
        QQuickItem* it = queue[i];
        if (it->objectName() == name) return it;
        queue += it->childItems();
    }
    return nullptr;
}
}  // namespace

QString NodeRef::name() const {
    return item_ ? item_->objectName() : QString();
}

NodeRef NodeRef::parent() const {
    if (!item_) return NodeRef();
    QQuickItem* up = asItem(item_)->parentItem();
    // An item set aside has no parent as far as the screen is concerned.
    if (display_ && up == display_->aside()) return NodeRef();
    return NodeRef(display_, up);
}

int NodeRef::childCount() const {
    return item_ ? static_cast<int>(asItem(item_)->childItems().size()) : 0;
}

NodeRef NodeRef::childAt(int index) const {
    if (!item_) return {};
    const auto kids = asItem(item_)->childItems();
    return index >= 0 && index < kids.size() ? NodeRef(display_, kids[index]) : NodeRef();
}

int NodeRef::childIndex(const NodeRef& child) const {
    if (!item_ || !child.item_) return -1;
    return static_cast<int>(asItem(item_)->childItems().indexOf(asItem(child.item_)));
}

void NodeRef::addChild(const NodeRef& child) {
    if (!item_ || !child.item_) return;
    asItem(child.item_)->setParentItem(asItem(item_));
    NodeRef(child).moveToTop();
}

void NodeRef::addChildAt(const NodeRef& child, int index) {
    addChild(child);
    if (!item_ || !child.item_) return;
    const auto kids = asItem(item_)->childItems();
    if (index >= 0 && index < kids.size() - 1) asItem(child.item_)->stackBefore(kids[index]);
}

void NodeRef::removeChild(const NodeRef& child) {
    if (child.parent() == *this) NodeRef(child).removeFromParent();
}

void NodeRef::removeFromParent() {
    if (!item_) return;
    asItem(item_)->setParentItem(display_ ? qobject_cast<QQuickItem*>(display_->aside()) : nullptr);
}

void NodeRef::moveToTop() {
    if (!item_ || !asItem(item_)->parentItem()) return;
    const auto kids = asItem(item_)->parentItem()->childItems();
    if (kids.last() != item_) asItem(item_)->stackAfter(kids.last());
}

void NodeRef::swapChildren(const NodeRef& a, const NodeRef& b) {
    int i = childIndex(a);
    int j = childIndex(b);
    if (i < 0 || j < 0 || i == j) return;
    QQuickItem* low = asItem(i < j ? a.item_ : b.item_);
    QQuickItem* high = asItem(i < j ? b.item_ : a.item_);
    if (i > j) std::swap(i, j);
    high->stackBefore(low);  // high now at i, low at i + 1
    if (j > i + 1) low->stackAfter(asItem(item_)->childItems()[j]);
}

NodeRef NodeRef::child(const QString& path) const {
    QQuickItem* at = asItem(item_);
    for (const QString& part : path.split(u'/', Qt::SkipEmptyParts)) {
        if (!at) break;
        at = findNamed(at, part);
    }
    return at && at != item_ ? NodeRef(display_, at) : NodeRef();
}

double NodeRef::x() const {
    return item_ ? asItem(item_)->x() + NodeData::of(asItem(item_))->origin.x() : 0;
}
double NodeRef::y() const {
    return item_ ? asItem(item_)->y() + NodeData::of(asItem(item_))->origin.y() : 0;
}

void NodeRef::setX(double v) {
    if (item_) asItem(item_)->setX(v - NodeData::of(asItem(item_))->origin.x());
}

void NodeRef::setY(double v) {
    if (item_) asItem(item_)->setY(v - NodeData::of(asItem(item_))->origin.y());
}

void NodeRef::setPosition(QPointF p) {
    if (item_) asItem(item_)->setPosition(p - NodeData::of(asItem(item_))->origin);
}

double NodeRef::width() const {
    return item_ ? asItem(item_)->width() : 0;
}
double NodeRef::height() const {
    return item_ ? asItem(item_)->height() : 0;
}

void NodeRef::setSize(double w, double h) {
    if (item_) asItem(item_)->setSize({w, h});
}

namespace {
double field(QObject* item, double NodeData::*f) {
    return item ? NodeData::of(asItem(item))->*f : 0;
}

void setField(QObject* item, double NodeData::*f, double v) {
    if (!item) return;
    NodeData* d = NodeData::of(asItem(item));
    if (d->*f == v) return;
    d->*f = v;
    d->transformChanged();
}
}  // namespace

double NodeRef::scaleX() const {
    return field(item_, &NodeData::scaleX);
}
double NodeRef::scaleY() const {
    return field(item_, &NodeData::scaleY);
}
double NodeRef::rotation() const {
    return field(item_, &NodeData::rotation);
}
double NodeRef::turn() const {
    return field(item_, &NodeData::turn);
}
void NodeRef::setScaleX(double v) {
    setField(item_, &NodeData::scaleX, v);
}
void NodeRef::setScaleY(double v) {
    setField(item_, &NodeData::scaleY, v);
}
void NodeRef::setRotation(double degrees) {
    setField(item_, &NodeData::rotation, degrees);
}
void NodeRef::setTurn(double degrees) {
    setField(item_, &NodeData::turn, degrees);
}

void NodeRef::setScale(double v) {
    setScaleX(v);
    setScaleY(v);
}

double NodeRef::alpha() const {
    return item_ ? asItem(item_)->opacity() : 0;
}

void NodeRef::setAlpha(double v) {
    if (item_) asItem(item_)->setOpacity(v);
}

bool NodeRef::visible() const {
    return item_ && asItem(item_)->isVisible();
}

void NodeRef::setVisible(bool v) {
    if (item_) asItem(item_)->setVisible(v);
}

void NodeRef::setClip(QSizeF size) {
    if (!item_) return;
    asItem(item_)->setSize(size);
    asItem(item_)->setClip(true);
}

void NodeRef::setTint(const ColorTransform& t) {
    if (!item_) return;
    NodeData::of(asItem(item_))->tint = t;
    tintTree(asItem(item_), t);
}

ColorTransform NodeRef::tint() const {
    return item_ ? NodeData::of(asItem(item_))->tint : ColorTransform{};
}

Node::Node(Node&& other) noexcept : NodeRef(other.display_, other.item_.data()) {
    other.item_.clear();
}

Node& Node::operator=(Node&& other) noexcept {
    if (this != &other) {
        reset();
        display_ = other.display_;
        item_ = other.item_;
        other.item_.clear();
    }
    return *this;
}

Node::~Node() {
    reset();
}

void Node::reset() {
    QObject* item = item_.data();
    item_.clear();
    if (!item) return;
    if (NodeData* d = NodeData::find(asItem(item))) d->playing.cancel();
    asItem(item)->setParentItem(nullptr);
    item->deleteLater();
}

void NodeRef::adopt(Node child) {
    QObject* item = child.item_.data();
    if (!item || !item_) return;
    addChild(child);
    child.item_.clear();
    item->setParent(item_.data());
}

}  // namespace platform
