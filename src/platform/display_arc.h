#pragma once
// `Arc` (import Rummy.Display): a band round the centre of its box, from 3 o'clock counter-clockwise as
// seen through `sweep` degrees, drawn in whole degrees (below one degree, nothing; past 360, a whole
// ring). `radius` is the band's outer edge and `thickness` its width inward; `color` fills it.
//
// It is a shape of its own, not a picture seen through a mask: without a GPU nothing masks. With a GPU
// it is one strip of triangles, not a Shape: Qt 6.4 now and then leaves a Shape that stands over a
// seat's other shapes out of a frame, and the ring would be missing. Drawn by the software renderer, the band
// is eight pieces of an eighth of a turn each, every one with a box of its own: a sweep that changes redraws
// the one piece at its free end and what lies beneath that piece's box, not the whole ring and the seat under
// it.

#include <QColor>
#include <QQuickItem>

namespace platform {

class Arc : public QQuickItem {
    Q_OBJECT
    Q_PROPERTY(double sweep READ sweep WRITE setSweep NOTIFY sweepChanged)
    Q_PROPERTY(double radius READ radius WRITE setRadius NOTIFY radiusChanged)
    Q_PROPERTY(double thickness READ thickness WRITE setThickness NOTIFY thicknessChanged)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)

  public:
    explicit Arc(QQuickItem* parent = nullptr);

    double sweep() const { return sweep_; }
    void setSweep(double degrees);
    double radius() const { return radius_; }
    void setRadius(double r);
    double thickness() const { return thickness_; }
    void setThickness(double t);
    QColor color() const { return color_; }
    void setColor(const QColor& c);

  signals:
    void sweepChanged();
    void radiusChanged();
    void thicknessChanged();
    void colorChanged();

  protected:
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData* data) override;
    void geometryChange(const QRectF& now, const QRectF& before) override;

  private:
    double sweep_ = 0;
    int drawn_ = 0;  // whole degrees, 0 to 360
    double radius_ = 0;
    double thickness_ = 1;
    QColor color_ = Qt::white;
};

// The whole degrees an arc of `degrees` draws: 0 to 360, and 0 for an angle that is no number.
int wholeDegrees(double degrees);

// Makes Arc known to the assets. Once per program, before the first asset is made.
void registerArc();

}  // namespace platform
