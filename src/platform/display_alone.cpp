// Drawing one node by itself: a window of its own size that is never shown draws it once.
#include <QQuickWindow>
#include <QtMath>

#include "platform/display.h"
#include "platform/display_node_access.h"

namespace platform {

QImage Display::drawAlone(Node node, const QColor& ground) {
    QQuickItem* item = NodeAccess::item(node);
    if (!item || item->width() <= 0 || item->height() <= 0) return {};
    const QSize size(qCeil(item->width()), qCeil(item->height()));
    // A window of its own, made for this one picture and gone with it: the node leaves it only to be
    // deleted, never to come back to the screen, whose pictures of it would be stale.
    QQuickWindow easel;
    easel.setColor(ground);
    easel.resize(size);
    easel.create();
    item->setParentItem(easel.contentItem());
    item->setPosition({0, 0});
    QImage picture = easel.grabWindow();
    node.reset();
    // A screen of more than one pixel to the unit draws more pixels than the node has units.
    if (!picture.isNull() && picture.size() != size)
        picture = picture.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return picture.convertToFormat(QImage::Format_RGB32);
}

}  // namespace platform
