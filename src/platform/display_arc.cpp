#include "platform/display_arc.h"

#include <QPainter>
#include <QPainterPath>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QRegion>
#include <QSGFlatColorMaterial>
#include <QSGGeometryNode>
#include <QSGRenderNode>
#include <QSGRendererInterface>
#include <algorithm>
#include <cmath>
#include <mutex>

#include "platform/display_renderer.h"

namespace platform {
namespace {
constexpr const char* kUri = "Rummy.Display";
constexpr int kFullTurn = 360;
constexpr int kPieces = 8;
constexpr int kPieceSpan = kFullTurn / kPieces;
// Room round a piece's outline for its smoothed edge.
constexpr double kEdgeRoom = 2;
// How far a piece runs on under the next one where the band goes on: two smoothed edges meeting at
// one line would let a hairline of what is beneath show through.
constexpr int kOverlap = 1;

// What one piece draws: the band between `from` and `to` degrees, empty when they meet.
struct PieceLook {
    int from = 0;
    int to = 0;
    QPointF centre;
    double outer = 0;
    double inner = 0;
    QColor color;
    bool operator==(const PieceLook&) const = default;
};

QPainterPath outlineOf(const PieceLook& l) {
    QPainterPath path;
    if (l.to <= l.from || l.outer <= 0) return path;
    const QRectF outer(l.centre - QPointF(l.outer, l.outer), QSizeF(2 * l.outer, 2 * l.outer));
    const QRectF inner(l.centre - QPointF(l.inner, l.inner), QSizeF(2 * l.inner, 2 * l.inner));
    path.arcMoveTo(outer, l.from);
    path.arcTo(outer, l.from, l.to - l.from);
    if (l.inner > 0)
        path.arcTo(inner, l.to, l.from - l.to);
    else
        path.lineTo(l.centre);
    path.closeSubpath();
    return path;
}

// One piece, painted straight onto the window within the redraw's clip.
class PieceNode : public QSGRenderNode {
  public:
    explicit PieceNode(QQuickWindow* window) : window_(window) {}

    // Takes a new look; false if it draws what it drew.
    bool take(const PieceLook& look) {
        if (look == look_) return false;
        look_ = look;
        path_ = outlineOf(look);
        bounds_ = path_.isEmpty()
                      ? QRectF()
                      : path_.boundingRect().adjusted(-kEdgeRoom, -kEdgeRoom, kEdgeRoom, kEdgeRoom);
        return true;
    }

    StateFlags changedStates() const override { return {}; }
    RenderingFlags flags() const override { return BoundedRectRendering; }
    QRectF rect() const override { return bounds_; }

    void render(const RenderState* state) override {
        if (path_.isEmpty()) return;
        QSGRendererInterface* rif = window_->rendererInterface();
        auto* p = static_cast<QPainter*>(rif->getResource(window_, QSGRendererInterface::PainterResource));
        if (!p) return;
        // The clip goes first: it is given in the window's coordinates.
        const QRegion* clip = state->clipRegion();
        if (clip && !clip->isEmpty()) p->setClipRegion(*clip, Qt::ReplaceClip);
        p->setOpacity(inheritedOpacity());
        p->setTransform(matrix()->toTransform());
        p->setRenderHint(QPainter::Antialiasing);
        p->fillPath(path_, look_.color);
    }

  private:
    QQuickWindow* window_;
    PieceLook look_;
    QPainterPath path_;
    QRectF bounds_;
};

// The band as one strip of triangles, for a GPU to fill: a pair of points, outer and inner edge, at
// every whole degree it covers. The window's samples smooth its edges.
class BandNode : public QSGGeometryNode {
  public:
    BandNode() : geometry_(QSGGeometry::defaultAttributes_Point2D(), 0) {
        geometry_.setDrawingMode(QSGGeometry::DrawTriangleStrip);
        setGeometry(&geometry_);
        setMaterial(&material_);
    }

    // Takes a new look; false if it draws what it drew.
    bool take(const PieceLook& look) {
        if (look == look_) return false;
        look_ = look;
        const int degrees = look.to > look.from && look.outer > 0 ? look.to - look.from : 0;
        geometry_.allocate(degrees > 0 ? 2 * (degrees + 1) : 0);
        QSGGeometry::Point2D* at = geometry_.vertexDataAsPoint2D();
        for (int d = 0; degrees > 0 && d <= degrees; ++d) {
            // Counter-clockwise as seen, where y runs down.
            const double a = (look.from + d) * M_PI / 180;
            const QPointF way(std::cos(a), -std::sin(a));
            const QPointF outer = look.centre + look.outer * way, inner = look.centre + look.inner * way;
            at[2 * d].set(float(outer.x()), float(outer.y()));
            at[2 * d + 1].set(float(inner.x()), float(inner.y()));
        }
        material_.setColor(look.color);
        markDirty(DirtyGeometry | DirtyMaterial);
        return true;
    }

  private:
    QSGGeometry geometry_;
    QSGFlatColorMaterial material_;
    PieceLook look_;
};
}  // namespace

int wholeDegrees(double degrees) {
    if (!(degrees >= 1)) return 0;  // also for an angle that is no number
    return static_cast<int>(std::floor(std::min(degrees, double{kFullTurn})));
}

Arc::Arc(QQuickItem* parent) : QQuickItem(parent) {
    setFlag(ItemHasContents);
}

void Arc::setSweep(double degrees) {
    if (degrees == sweep_) return;
    sweep_ = degrees;
    // Only a change of a whole degree is drawn anew.
    if (const int drawn = wholeDegrees(degrees); drawn != drawn_) {
        drawn_ = drawn;
        update();
    }
    emit sweepChanged();
}

void Arc::setRadius(double r) {
    if (r == radius_) return;
    radius_ = r;
    update();
    emit radiusChanged();
}

void Arc::setThickness(double t) {
    if (t == thickness_) return;
    thickness_ = t;
    update();
    emit thicknessChanged();
}

void Arc::setColor(const QColor& c) {
    if (c == color_) return;
    color_ = c;
    update();
    emit colorChanged();
}

void Arc::geometryChange(const QRectF& now, const QRectF& before) {
    QQuickItem::geometryChange(now, before);
    if (now.size() != before.size()) update();
}

QSGNode* Arc::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
    const QPointF centre(width() / 2, height() / 2);
    const double outer = std::max(0.0, radius_);
    const double inner = std::clamp(radius_ - thickness_, 0.0, outer);
    if (!drawnBySoftware()) {
        auto* band = old ? static_cast<BandNode*>(old) : new BandNode;
        band->take({0, drawn_, centre, outer, inner, color_});
        return band;
    }
    QSGNode* root = old;
    if (!root) {
        root = new QSGNode;
        for (int k = 0; k < kPieces; ++k)
            root->appendChildNode(new PieceNode(window()));
    }
    int from = 0;
    for (QSGNode* n = root->firstChild(); n; n = n->nextSibling(), from += kPieceSpan) {
        const bool goesOn = drawn_ > from + kPieceSpan || drawn_ == kFullTurn;
        const int to = goesOn ? from + kPieceSpan + kOverlap : std::clamp(drawn_, from, from + kPieceSpan);
        // Only the pieces that draw something else are redrawn.
        if (static_cast<PieceNode*>(n)->take({from, to, centre, outer, inner, color_}))
            n->markDirty(QSGNode::DirtyMaterial);
    }
    return root;
}

void registerArc() {
    static std::once_flag once;
    std::call_once(once, [] { qmlRegisterType<Arc>(kUri, 1, 0, "Arc"); });
}

}  // namespace platform
