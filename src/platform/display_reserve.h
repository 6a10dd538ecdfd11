#pragma once
// Inside the platform layer only: items of reusable assets kept after their node went, to be made
// again without building the asset anew. A card face takes about a millisecond to build and leaves
// garbage for the script engine; a table makes one for every card dealt, picked, thrown and shown.
//
// An asset opts in with `property bool reusable: true` on its root. Only the root is set back for the
// next use (its place, alpha, visibility, name, text, transform, tint, listeners and what the tree hung
// on it), so a reusable asset is one whose parts C++ never changes; its item is kept by its state.

#include <QHash>
#include <QList>
#include <QObject>
#include <QPair>
#include <QQuickItem>
#include <QSizeF>
#include <QString>
#include <QVariant>
#include <functional>
#include <unordered_map>

namespace platform {

class Reserve {
  public:
    // Kept at most per asset and state, and in all. A card thrown by another player flies to the pile
    // while the pile already shows it, and two decks are dealt: a turn can want three of one face. A
    // kept card costs about 35 KiB, a court card about 70, and a full reserve about 5 MiB. A full
    // reserve keeps its faces even (see makeRoomFor), which finds nearly as many cards as a reserve
    // for three of every face, a third larger.
    static constexpr int kPerState = 3;
    static constexpr int kMost = 120;

    Reserve() = default;
    Reserve(const Reserve&) = delete;
    Reserve& operator=(const Reserve&) = delete;
    ~Reserve();

    // Called when an item was made from its asset: a reusable one is remembered as it came.
    void made(const QString& asset, QQuickItem* item);
    // A kept item of `asset` in `state`, taken out of the reserve; null if there is none.
    QQuickItem* take(const QString& asset, int state);
    // Takes `item`, whose node went, for a later use, setting it back as it was made; false if it is
    // not reusable or the reserve is full, and the caller deletes it.
    bool keep(QQuickItem* item);
    // Keeps what `root`, whose node goes, adopted of reusable items, before it is deleted with it.
    void keepWithin(QQuickItem* root);
    // Called for each item kept: whoever still points at it (the pointer's router) lets go.
    std::function<void(QQuickItem*)> onKeep;
    // Where kept items wait: a hidden item of the window. A kept item stays in the window, as Qt
    // Quick's shapes do not survive being taken out of a window and put back with their drawing.
    QQuickItem* holder = nullptr;
    int kept() const { return total_; }

  private:
    struct Made {
        QString asset;
        QList<QQuickItem*> parts;  // the root's children as the asset made them
        QSizeF size;
        QVariant text;
    };
    using Key = QPair<QString, int>;
    void forget(QQuickItem* item);
    // With the reserve full, deletes a kept item of the face kept most, if it has at least two more
    // than `shelf`: the faces kept stay even, whichever came first.
    bool makeRoomFor(const QList<QQuickItem*>& shelf);

    QObject context_;  // ends the connections to the items' destruction with the reserve
    std::unordered_map<QQuickItem*, Made> made_;
    QHash<Key, QList<QQuickItem*>> kept_;
    int total_ = 0;
};

}  // namespace platform
