/*
 * Paints a tinted copy of a picture across the item, keeping the untinted original so that a new
 * tint does not build on the last one.
 */
#include "platform/display_picture.h"

namespace platform {

PictureItem::PictureItem(QQuickItem* parent) : QQuickPaintedItem(parent) {
    setAntialiasing(true);
    setProperty("text", QString());
    setProperty("stateNo", 0);
}

void PictureItem::setImage(const QImage& image) {
    original_ = image;
    shown_ = tint_.apply(image);
    // Only an item with neither side set takes the picture's size.
    if (width() <= 0 && height() <= 0) setSize(image.size());
    update();
}

void PictureItem::setTint(const ColorTransform& t) {
    tint_ = t;
    shown_ = t.apply(original_);
    update();
}

void PictureItem::paint(QPainter* painter) {
    if (shown_.isNull()) return;
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    painter->drawImage(boundingRect(), shown_);
}

}  // namespace platform
