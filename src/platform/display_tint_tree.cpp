
#include "platform/display_tint_tree.h"

#include <QMetaProperty>

#include "platform/display_picture.h"

namespace platform {
namespace {
// Properties that hold a colour the asset draws with.
constexpr const char* kColourProperties[] = {"color", "fillColor", "strokeColor"};
constexpr const char* kOriginalPrefix = "_untinted_";

// Calls `fn` with each colour property of `o` and the name it keeps its first value under.
template <typename Fn>
void forColours(QObject* o, Fn&& fn) {
    const QMetaObject* mo = o->metaObject();
    for (const char* name : kColourProperties) {
        const int index = mo->indexOfProperty(name);
        if (index < 0) continue;
        const QMetaProperty p = mo->property(index);
        if (p.metaType() != QMetaType::fromType<QColor>()) continue;
        fn(p, QByteArray(kOriginalPrefix) + name);
    }
}

// Keeps the colours `o` draws with aside, the first time it is tinted.
void keepObject(QObject* o) {
    forColours(o, [o](const QMetaProperty& p, const QByteArray& key) {
        if (!o->property(key.constData()).isValid()) o->setProperty(key.constData(), p.read(o));
    });
}

void tintObject(QObject* o, const ColorTransform& t) {
    forColours(o, [o, &t](const QMetaProperty& p, const QByteArray& key) {
        const QVariant original = o->property(key.constData());
        if (original.isValid()) p.write(o, t.apply(original.value<QColor>()));
    });
}

// An item's coloured parts: itself, its border (Rectangle) and any non-visual children (ShapePath).
template <typename Fn>
void forParts(QQuickItem* item, Fn&& fn) {
    fn(item);
    if (auto* border = item->property("border").value<QObject*>()) fn(border);
    for (QObject* o : item->children()) {
        if (!qobject_cast<QQuickItem*>(o)) fn(o);
    }
}

void keepTree(QQuickItem* root) {
    forParts(root, keepObject);
    for (QQuickItem* child : root->childItems())
        keepTree(child);
}

void tintParts(QQuickItem* item, const ColorTransform& t) {
    forParts(item, [&](QObject* o) { tintObject(o, t); });
    if (auto* picture = qobject_cast<PictureItem*>(item)) picture->setTint(t);
}

void applyTree(QQuickItem* root, const ColorTransform& t) {
    tintParts(root, t);
    for (QQuickItem* child : root->childItems())
        applyTree(child, t);
}
}  // namespace

// Every colour is kept aside before any is tinted: a part whose colour follows its holder's (a glyph's
// path drawn in the glyph's colour) would otherwise keep its holder's tinted colour as its own.
void tintTree(QQuickItem* root, const ColorTransform& t) {
    keepTree(root);
    applyTree(root, t);
}

}  // namespace platform
