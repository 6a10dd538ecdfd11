#pragma once
// `RoundRect` (import Rummy.Display): a box with rounded corners, a fill colour or gradient and a
// border, with Rectangle's properties of those names (color, radius, border.width, border.color,
// gradient). With a GPU it is Rectangle itself. Drawn by the software renderer, a Rectangle with round
// corners keeps a picture of its corners and a painter for that picture, hidden or not: some tens of
// kilobytes for a button, megabytes for a table's rail. This one paints its outline straight onto the
// window whenever its part of the window is drawn, and keeps only its few numbers.

#include <QColor>
#include <QGradientStops>
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QSizeF>

class QPainter;
class QTransform;

namespace platform {

// What one box draws.
struct RoundRectLook {
    QSizeF size;
    double radius = 0;
    QColor color;
    QGradientStops stops;
    bool horizontal = false;
    bool border = false;
    double borderWidth = 0;
    QColor borderColor;
};

// Paints a box whose own coordinates map to the painter's device by `toWindow`, within the painter's
// clip.
void paintRoundRect(QPainter& p, const RoundRectLook& look, const QTransform& toWindow);

class RoundRectBorder : public QObject {
    Q_OBJECT
    Q_PROPERTY(double width READ width WRITE setWidth NOTIFY changed)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY changed)

  public:
    using QObject::QObject;
    double width() const { return width_; }
    void setWidth(double w);
    QColor color() const { return color_; }
    void setColor(const QColor& c);
    // As with Rectangle, a border shows once its width or colour is set, at least a unit wide.
    bool shown() const { return set_ && width_ >= 1 && color_.alpha() > 0; }

  signals:
    void changed();

  private:
    double width_ = 1;
    QColor color_ = Qt::black;
    bool set_ = false;
};

class RoundRect : public QQuickItem {
    Q_OBJECT
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
    Q_PROPERTY(double radius READ radius WRITE setRadius NOTIFY radiusChanged)
    Q_PROPERTY(platform::RoundRectBorder* border READ border CONSTANT)
    // A Gradient (its stops and orientation are read from it); it replaces the colour while set.
    Q_PROPERTY(QObject* gradient READ gradient WRITE setGradient NOTIFY gradientChanged)

  public:
    explicit RoundRect(QQuickItem* parent = nullptr);

    QColor color() const { return color_; }
    void setColor(const QColor& c);
    double radius() const { return radius_; }
    void setRadius(double r);
    RoundRectBorder* border() { return &border_; }
    QObject* gradient() const { return gradient_; }
    void setGradient(QObject* g);

  signals:
    void colorChanged();
    void radiusChanged();
    void gradientChanged();

  protected:
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData* data) override;
    void geometryChange(const QRectF& now, const QRectF& before) override;

  private slots:
    void readGradient();

  private:
    QColor color_ = Qt::white;
    double radius_ = 0;
    RoundRectBorder border_;
    QPointer<QObject> gradient_;
    QMetaObject::Connection gradientWatch_;
    QGradientStops stops_;
    bool horizontal_ = false;
};

// Makes RoundRect known to the assets, as this item or, where the scene is drawn with a GPU, as
// Rectangle. Once per program, before the first asset is made.
void registerRoundRect();

}  // namespace platform
