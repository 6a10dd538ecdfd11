
#include "platform/display_tint_tree.h"

#include <QMetaProperty>

#include "platform/display_picture.h"

namespace platform {
namespace {
// Properties that hold a colour the asset draws with.
constexpr const char* kColourProperties[] = {"color", "fillColor", "strokeColor"};
constexpr const char* kOriginalPrefix = "_untinted_";

void tintObject(QObject* o, const ColorTransform& t) {
    const QMetaObject* mo = o->metaObject();
    for (const char* name : kColourProperties) {
        const int index = mo->indexOfProperty(name);
        if (index < 0) continue;
        const QMetaProperty p = mo->property(index);
        if (p.metaType() != QMetaType::fromType<QColor>()) continue;
        const QByteArray key = QByteArray(kOriginalPrefix) + name;
        QVariant original = o->property(key.constData());
        if (!original.isValid()) {
            original = p.read(o);
            o->setProperty(key.constData(), original);
        }
        p.write(o, t.apply(original.value<QColor>()));
    }
}

// An item's coloured parts: itself, its border (Rectangle) and any non-visual children (ShapePath).
void tintParts(QQuickItem* item, const ColorTransform& t) {
    tintObject(item, t);
    if (auto* border = item->property("border").value<QObject*>()) tintObject(border, t);
    for (QObject* o : item->children()) {
        if (!qobject_cast<QQuickItem*>(o)) tintObject(o, t);
    }
    if (auto* picture = qobject_cast<PictureItem*>(item)) picture->setTint(t);
}
}  // namespace

void tintTree(QQuickItem* root, const ColorTransform& t) {
    tintParts(root, t);
    for (QQuickItem* child : root->childItems())
        tintTree(child, t);
}

}  // namespace platform
