#include "platform/display_round_rect.h"
#include "platform/display_renderer.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QQmlEngine>
#include <QQmlListReference>
#include <QQuickWindow>
#include <QRegion>
#include <QSGRenderNode>
#include <QSGRendererInterface>
#include <algorithm>
#include <cmath>
#include <mutex>
#include <optional>

namespace platform {
namespace {
constexpr const char* kUri = "Rummy.Display";
constexpr const char* kRectangleUrl = "qrc:/qml/Rummy/Display/RoundRectangle.qml";

bool opaque(const RoundRectLook& l) {
    if (l.stops.isEmpty()) return l.color.alpha() == 255;
    return std::all_of(l.stops.begin(), l.stops.end(),
                       [](const QGradientStop& s) { return s.second.alpha() == 255; });
}

// Where a box is drawn. Unturned, it goes straight onto the window's pixels with its edges on whole
// pixels, where Rectangle puts them, so that a box at a fraction of a pixel keeps crisp sides and only
// its corners are smoothed; a turned box is drawn in its own coordinates.
struct Placement {
    QTransform toWindow;
    bool straight = false;

    QRectF rect(const QRectF& local) const {
        if (!straight) return local;
        const QRectF d = toWindow.mapRect(local);
        return {QPointF(std::round(d.left()), std::round(d.top())),
                QPointF(std::round(d.right()), std::round(d.bottom()))};
    }
    QPointF point(QPointF local) const { return straight ? toWindow.map(local) : local; }
    // A radius as drawn, kept within half the drawn box.
    QSizeF radius(double r, const QRectF& drawn) const {
        const double x = straight ? r * std::abs(toWindow.m11()) : r;
        const double y = straight ? r * std::abs(toWindow.m22()) : r;
        return {std::clamp(x, 0.0, drawn.width() / 2), std::clamp(y, 0.0, drawn.height() / 2)};
    }
};

// A gradient spans the fill, inside the border, as Rectangle's does.
QBrush fillOf(const RoundRectLook& l, const QRectF& fill, const Placement& at) {
    if (l.stops.isEmpty()) return l.color;
    QLinearGradient g(at.point(fill.topLeft()), at.point(l.horizontal ? fill.topRight() : fill.bottomLeft()));
    g.setStops(l.stops);
    return g;
}

void addRounded(QPainterPath& path, const QRectF& local, double r, const Placement& at) {
    const QRectF drawn = at.rect(local);
    const QSizeF radius = at.radius(r, drawn);
    path.addRoundedRect(drawn, radius.width(), radius.height());
}

// The part of a drawn box that the painter may still touch, if all of it lies clear of the box's
// corners, where the box is a plain rectangle. A large box (a table's rail) is mostly drawn a little
// at a time, under a moving card: a plain fill there costs a fraction of a rounded outline's.
std::optional<QRectF> plainPart(const QPainter& p, const QRectF& local, double r, const Placement& at) {
    if (!at.straight || !p.hasClipping()) return std::nullopt;
    const QRectF drawn = at.rect(local);
    const QSizeF radius = at.radius(r, drawn);
    const QRectF part = QRectF(p.clipBoundingRect().toAlignedRect()) & drawn;
    if (part.isEmpty() || drawn.adjusted(0, radius.height(), 0, -radius.height()).contains(part) ||
        drawn.adjusted(radius.width(), 0, -radius.width(), 0).contains(part))
        return part;
    return std::nullopt;
}

// An unturned box in parts: a plain cross, and at each corner the rounded part of the square that
// holds it, whose sides lie on whole pixels, so the parts meet without a seam. Only the corners that
// the painter may touch are traced: a card dragged across a hand redraws parts of a dozen boxes each
// frame, and a whole outline costs many times its corners. A box whose ends are round all the way (a
// table's rail) has a plain middle and its two ends.
bool fillInParts(QPainter& p, const QRectF& local, double r, const Placement& at) {
    if (!at.straight) return false;
    const QRectF drawn = at.rect(local);
    const QSizeF radius = at.radius(r, drawn);
    const double w = std::ceil(radius.width()), h = std::ceil(radius.height());
    if (2 * w >= drawn.width()) return false;
    const QRectF bounds = p.hasClipping() ? QRectF(p.clipBoundingRect().toAlignedRect()) & drawn : drawn;
    if (bounds.isEmpty()) return true;
    const QBrush brush = p.brush();
    const double rx = radius.width(), ry = radius.height();
    const double l = drawn.left(), t = drawn.top(), r2 = drawn.right(), b = drawn.bottom();
    // The corners' arcs as addRoundedRect traces them (the same ellipses and angles, so the same
    // curves): each from its angle a quarter turn the other way.
    const QRectF topLeft(l, t, 2 * rx, 2 * ry), topRight(r2 - 2 * rx, t, 2 * rx, 2 * ry);
    const QRectF bottomRight(r2 - 2 * rx, b - 2 * ry, 2 * rx, 2 * ry),
        bottomLeft(l, b - 2 * ry, 2 * rx, 2 * ry);
    const auto fillPlain = [&](const QRectF& plain) {
        if (const QRectF part = plain & bounds; !part.isEmpty()) p.fillRect(part, brush);
    };
    if (2 * h >= drawn.height()) {
        fillPlain(drawn.adjusted(w, 0, -w, 0));
        if (QRectF(l, t, w, drawn.height()).intersects(bounds)) {
            QPainterPath end;
            end.arcMoveTo(bottomLeft, 270);
            end.arcTo(bottomLeft, 270, -90);
            end.arcTo(topLeft, 180, -90);
            end.lineTo(l + w, t);
            end.lineTo(l + w, b);
            end.closeSubpath();
            p.drawPath(end);
        }
        if (QRectF(r2 - w, t, w, drawn.height()).intersects(bounds)) {
            QPainterPath end;
            end.arcMoveTo(topRight, 90);
            end.arcTo(topRight, 90, -90);
            end.arcTo(bottomRight, 0, -90);
            end.lineTo(r2 - w, b);
            end.lineTo(r2 - w, t);
            end.closeSubpath();
            p.drawPath(end);
        }
        return true;
    }
    fillPlain(drawn.adjusted(w, 0, -w, 0));
    fillPlain(drawn.adjusted(0, h, -(drawn.width() - w), -h));
    fillPlain(drawn.adjusted(drawn.width() - w, h, 0, -h));
    // Each corner's square, its arc, and the rest of the square's outline along its inner sides.
    struct Corner {
        QRectF square;
        QRectF ellipse;
        double start;
        QPointF rest[3];
    };
    const Corner corners[] = {
        {{l, t, w, h}, topLeft, 180, {{l + w, t}, {l + w, t + h}, {l, t + h}}},
        {{r2 - w, t, w, h}, topRight, 90, {{r2, t + h}, {r2 - w, t + h}, {r2 - w, t}}},
        {{r2 - w, b - h, w, h}, bottomRight, 0, {{r2 - w, b}, {r2 - w, b - h}, {r2, b - h}}},
        {{l, b - h, w, h}, bottomLeft, 270, {{l, b - h}, {l + w, b - h}, {l + w, b}}}};
    for (const Corner& c : corners) {
        if (!c.square.intersects(bounds)) continue;
        QPainterPath piece;
        piece.arcMoveTo(c.ellipse, c.start);
        piece.arcTo(c.ellipse, c.start, -90);
        for (const QPointF& point : c.rest)
            piece.lineTo(point);
        piece.closeSubpath();
        p.drawPath(piece);
    }
    return true;
}

void fillRounded(QPainter& p, const QRectF& local, double r, const Placement& at) {
    if (const auto part = plainPart(p, local, r, at)) {
        p.fillRect(*part, p.brush());
        return;
    }
    if (fillInParts(p, local, r, at)) return;
    QPainterPath path;
    addRounded(path, local, r, at);
    p.drawPath(path);
}

void fillRing(QPainter& p, const QRectF& outer, double r, const QRectF& inner, double ri,
              const Placement& at) {
    const auto outside = plainPart(p, outer, r, at);
    const auto inside = inner.isEmpty() ? std::optional<QRectF>(QRectF()) : plainPart(p, inner, ri, at);
    if (outside && inside) {
        const QRegion ring = QRegion(outside->toRect()) - QRegion(inside->toRect());
        for (const QRect& piece : ring)
            p.fillRect(piece, p.brush());
        return;
    }
    QPainterPath path;
    path.setFillRule(Qt::OddEvenFill);
    addRounded(path, outer, r, at);
    addRounded(path, inner, ri, at);
    p.drawPath(path);
}

// Border and fill as Rectangle draws them: the border inside the box, the fill inside the border with
// the radius less the border's width. An opaque fill goes over a full face of the border's colour, so
// no seam shows where their antialiased edges meet; any other fill goes inside a ring.
void paint(QPainter& p, const RoundRectLook& l, const Placement& at) {
    const QRectF outer(QPointF(0, 0), l.size);
    const double half = std::min(outer.width(), outer.height()) / 2;
    const double r = std::clamp(l.radius, 0.0, half);
    const bool filled = !l.stops.isEmpty() || l.color.alpha() > 0;
    p.setPen(Qt::NoPen);
    if (!l.border) {
        if (!filled) return;
        p.setBrush(fillOf(l, outer, at));
        fillRounded(p, outer, r, at);
        return;
    }
    const double w = std::min(l.borderWidth, half);
    const QRectF inner = outer.adjusted(w, w, -w, -w);
    const double ri = std::max(0.0, r - w);
    p.setBrush(l.borderColor);
    if (filled && opaque(l))
        fillRounded(p, outer, r, at);
    else
        fillRing(p, outer, r, inner, ri, at);
    if (!filled || inner.isEmpty()) return;
    p.setBrush(fillOf(l, inner, at));
    fillRounded(p, inner, ri, at);
}

}  // namespace

void paintRoundRect(QPainter& p, const RoundRectLook& look, const QTransform& toWindow) {
    const Placement at{toWindow, toWindow.type() <= QTransform::TxScale};
    p.setTransform(at.straight ? QTransform() : toWindow);
    p.setRenderHint(QPainter::Antialiasing);
    paint(p, look, at);
}

namespace {
class RoundRectNode : public QSGRenderNode {
  public:
    explicit RoundRectNode(QQuickWindow* window) : window_(window) {}
    RoundRectLook look;

    StateFlags changedStates() const override { return {}; }
    RenderingFlags flags() const override { return BoundedRectRendering; }
    QRectF rect() const override { return {QPointF(0, 0), look.size}; }

    void render(const RenderState* state) override {
        QSGRendererInterface* rif = window_->rendererInterface();
        auto* p = static_cast<QPainter*>(rif->getResource(window_, QSGRendererInterface::PainterResource));
        if (!p) return;
        // The clip goes first: it is given in the window's coordinates.
        const QRegion* clip = state->clipRegion();
        if (clip && !clip->isEmpty()) p->setClipRegion(*clip, Qt::ReplaceClip);
        p->setOpacity(inheritedOpacity());
        paintRoundRect(*p, look, matrix()->toTransform());
    }

  private:
    QQuickWindow* window_;
};
}  // namespace

void RoundRectBorder::setWidth(double w) {
    set_ = true;
    if (w == width_) return;
    width_ = w;
    emit changed();
}

void RoundRectBorder::setColor(const QColor& c) {
    set_ = true;
    if (c == color_) return;
    color_ = c;
    emit changed();
}

RoundRect::RoundRect(QQuickItem* parent) : QQuickItem(parent) {
    setFlag(ItemHasContents);
    connect(&border_, &RoundRectBorder::changed, this, &QQuickItem::update);
}

void RoundRect::setColor(const QColor& c) {
    if (c == color_) return;
    color_ = c;
    update();
    emit colorChanged();
}

void RoundRect::setRadius(double r) {
    if (r == radius_) return;
    radius_ = r;
    update();
    emit radiusChanged();
}

void RoundRect::setGradient(QObject* g) {
    if (g == gradient_) return;
    disconnect(gradientWatch_);
    gradient_ = g;
    // A stop's colour or place can change later (a theme's colours arrive by binding).
    if (g && g->metaObject()->indexOfSignal("updated()") >= 0)
        gradientWatch_ = connect(g, SIGNAL(updated()), this, SLOT(readGradient()));
    readGradient();
    emit gradientChanged();
}

void RoundRect::readGradient() {
    stops_.clear();
    horizontal_ = false;
    if (gradient_) {
        QQmlListReference list(gradient_, "stops");
        for (qsizetype i = 0; i < list.count(); ++i)
            if (const QObject* stop = list.at(i))
                stops_.append(
                    {stop->property("position").toDouble(), stop->property("color").value<QColor>()});
        std::stable_sort(stops_.begin(), stops_.end(),
                         [](const QGradientStop& a, const QGradientStop& b) { return a.first < b.first; });
        horizontal_ = gradient_->property("orientation").toInt() == Qt::Horizontal;
    }
    update();
}

void RoundRect::geometryChange(const QRectF& now, const QRectF& before) {
    QQuickItem::geometryChange(now, before);
    if (now.size() != before.size()) update();
}

QSGNode* RoundRect::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
    auto* node = static_cast<RoundRectNode*>(old);
    if (!node) node = new RoundRectNode(window());
    node->look = {size(),      radius_,         color_,          stops_,
                  horizontal_, border_.shown(), border_.width(), border_.color()};
    node->markDirty(QSGNode::DirtyMaterial);
    return node;
}

void registerRoundRect() {
    static std::once_flag once;
    std::call_once(once, [] {
        qmlRegisterAnonymousType<RoundRectBorder>(kUri, 1);
        if (drawnBySoftware())
            qmlRegisterType<RoundRect>(kUri, 1, 0, "RoundRect");
        else
            qmlRegisterType(QUrl(QString::fromLatin1(kRectangleUrl)), kUri, 1, 0, "RoundRect");
    });
}

}  // namespace platform
