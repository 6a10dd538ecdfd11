#include "platform/display_reserve.h"

#include "platform/display_node_data.h"
#include "platform/display_tint_tree.h"

#include <utility>

namespace platform {

Reserve::~Reserve() {
    const QHash<Key, QList<QQuickItem*>> kept = std::exchange(kept_, {});
    made_.clear();
    for (const QList<QQuickItem*>& shelf : kept)
        qDeleteAll(shelf);
}

void Reserve::made(const QString& asset, QQuickItem* item) {
    if (!item->property("reusable").toBool()) return;
    made_[item] = {asset, item->childItems(), item->size(), item->property("text")};
    QObject::connect(item, &QObject::destroyed, &context_, [this, item] { forget(item); });
}

QQuickItem* Reserve::take(const QString& asset, int state) {
    auto shelf = kept_.find({asset, state});
    if (shelf == kept_.end() || shelf->isEmpty()) return nullptr;
    --total_;
    return shelf->takeLast();
}

bool Reserve::keep(QQuickItem* item) {
    auto it = made_.find(item);
    if (it == made_.end()) return false;
    const Made& m = it->second;
    QList<QQuickItem*>& shelf = kept_[{m.asset, item->property("stateNo").toInt()}];
    if (shelf.size() >= kPerState || item->clip() || item->size() != m.size) return false;
    if (total_ >= kMost && !makeRoomFor(shelf)) return false;
    if (onKeep) onKeep(item);
    item->setParent(nullptr);  // one adopted by a node that goes is not deleted with it
    // What the tree hung on the item goes as it would with the item: its own children are deleted,
    // others are let go, set aside in the window.
    for (QQuickItem* child : item->childItems()) {
        if (m.parts.contains(child)) continue;
        child->setParentItem(holder);
        if (child->parent() == item) {
            child->setParent(nullptr);
            child->deleteLater();
        }
    }
    // An item without data gets it here, untinted: its handles took use 0, and the next use is 1.
    NodeData* d = NodeData::of(item);
    if (!d->tint.isIdentity()) tintTree(item, {});
    d->startAfresh();
    item->setParentItem(holder);
    item->setPosition({0, 0});
    item->setOpacity(1);
    item->setVisible(true);
    item->setObjectName({});
    if (m.text.isValid()) item->setProperty("text", m.text);
    shelf.append(item);
    ++total_;
    return true;
}

bool Reserve::makeRoomFor(const QList<QQuickItem*>& shelf) {
    QList<QQuickItem*>* fullest = nullptr;
    for (QList<QQuickItem*>& other : kept_)
        if (!fullest || other.size() > fullest->size()) fullest = &other;
    // Only a shelf that holds at least two more than this one gives up an item.
    if (!fullest || fullest->size() < shelf.size() + 2) return false;
    QQuickItem* dropped = fullest->takeFirst();
    --total_;
    made_.erase(dropped);
    dropped->deleteLater();
    return true;
}

void Reserve::keepWithin(QQuickItem* root) {
    if (made_.empty()) return;
    const QList<QQuickItem*> children = root->childItems();
    for (QQuickItem* child : children) {
        // Only what the tree owns: a child that another node owns goes with that node.
        if (child->parent() == root && made_.count(child) && keep(child)) continue;
        keepWithin(child);
    }
}

void Reserve::forget(QQuickItem* item) {
    auto it = made_.find(item);
    if (it == made_.end()) return;
    for (QList<QQuickItem*>& shelf : kept_) {
        const qsizetype n = shelf.removeAll(item);
        total_ -= static_cast<int>(n);
    }
    made_.erase(it);
}

}  // namespace platform
