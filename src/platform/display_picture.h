#pragma once
// An item that shows a picture set from C++ (an avatar), stretched to its size, with its own tint.

#include <QImage>

#include <QPainter>
#include <QQuickPaintedItem>

#include "platform/display_tint.h"

namespace platform {

class PictureItem : public QQuickPaintedItem {
    Q_OBJECT

  public:
    explicit PictureItem(QQuickItem* parent = nullptr);
    void setImage(const QImage& image);
    void setTint(const ColorTransform& t);
    void paint(QPainter* painter) override;

  private:
    QImage original_;
    QImage shown_;
    ColorTransform tint_;
};

}  // namespace platform
