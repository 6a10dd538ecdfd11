// signal.h must be read before any Qt header (it names a variable as Qt names a macro).
#include "platform/display_node_data.h"

#include "platform/input_hit.h"

#include <algorithm>

#include <QFont>
#include <QFontMetricsF>
#include <QJSValue>
#include <QLineF>
#include <QQuickItem>
#include <QRegion>

#include "platform/display_round_rect.h"

namespace platform {
namespace {

bool inBox(const QQuickItem* item, QPointF local) {
    return local.x() >= 0 && local.y() >= 0 && local.x() < item->width() && local.y() < item->height();
}

// What C++ set, else what the asset declares, else true.
bool flag(const QQuickItem* item, bool NodeData::*field, const char* property) {
    if (const NodeData* d = NodeData::find(item)) return d->*field;
    const QVariant v = item->property(property);
    return !v.isValid() || v.toBool();
}

bool opaque(const QVariant& colour) {
    return colour.isValid() && colour.value<QColor>().alpha() > 0;
}

// A gradient is set when the property holds one: an object for RoundRect, a script value for Rectangle.
bool hasGradient(const QQuickItem* item) {
    const QVariant g = item->property("gradient");
    if (!g.isValid()) return false;
    if (g.canConvert<QObject*>() && g.value<QObject*>()) return true;
    if (g.metaType() == QMetaType::fromType<QJSValue>()) {
        const QJSValue v = g.value<QJSValue>();
        return !v.isUndefined() && !v.isNull();
    }
    return false;
}

// A box's border: RoundRect knows whether one was set; Rectangle shows its own once it is wide and seen.
double borderWidth(const QQuickItem* item) {
    if (const auto* box = qobject_cast<const RoundRect*>(item)) {
        auto* border = const_cast<RoundRect*>(box)->border();
        return border->shown() ? border->width() : 0;
    }
    const auto* pen = item->property("border").value<QObject*>();
    if (!pen || !opaque(pen->property("color"))) return 0;
    const double w = pen->property("width").toDouble();
    return w >= 1 ? w : 0;
}

// How far `local` lies inside the outline of a box with round corners: negative outside it.
double inside(const QQuickItem* item, QPointF local) {
    const double w = item->width(), h = item->height();
    const double r = std::clamp(item->property("radius").toDouble(), 0.0, std::min(w, h) / 2);
    const double edge = std::min({local.x(), local.y(), w - local.x(), h - local.y()});
    const QPointF corner(std::clamp(local.x(), r, w - r), std::clamp(local.y(), r, h - r));
    if (r <= 0 || corner == local) return edge;
    return r - QLineF(corner, local).length();
}

// Whether a filled or outlined box paints at `local`: its fill everywhere, an outline only on its band,
// neither beyond its round corners.
bool boxPaintsAt(const QQuickItem* item, QPointF local) {
    const double depth = inside(item, local);
    if (depth < 0) return false;
    if (opaque(item->property("color")) || hasGradient(item)) return true;
    return depth < borderWidth(item);
}

// Where a text's lines stand in its box: as wide and as tall as they are, aligned as the text says.
QRectF textBlock(const QQuickItem* item) {
    const double w = std::min(item->property("contentWidth").toDouble(), item->width());
    const double h = std::min(item->property("contentHeight").toDouble(), item->height());
    const int horizontal = item->property("effectiveHorizontalAlignment").toInt();
    const int vertical = item->property("verticalAlignment").toInt();
    const double x = horizontal & Qt::AlignRight     ? item->width() - w
                     : horizontal & Qt::AlignHCenter ? (item->width() - w) / 2
                                                     : 0;
    const double y = vertical & Qt::AlignBottom    ? item->height() - h
                     : vertical & Qt::AlignVCenter ? (item->height() - h) / 2
                                                   : 0;
    return {x, y, w, h};
}

// Whether `item` itself paints at `local`, its own coordinates within its box: not where its box is
// empty (a text's box beyond its letters, a box with neither fill nor outline there).
bool paintsAt(const QQuickItem* item, QPointF local) {
    if (!item->flags().testFlag(QQuickItem::ItemHasContents)) return false;
    if (item->inherits("QQuickText")) {
        if (item->property("text").toString().isEmpty() || !opaque(item->property("color"))) return false;
        return textBlock(item).contains(local);
    }
    if (item->inherits("QQuickRectangle") || qobject_cast<const RoundRect*>(item))
        return boxPaintsAt(item, local);
    return true;
}

// Whether `item` draws anything at all, itself or through a part: a control whose drawing is all
// hidden is not there to tap.
bool drawsAnything(const QQuickItem* item) {
    if (!item->isVisible() || item->opacity() <= 0) return false;
    if (item->flags().testFlag(QQuickItem::ItemHasContents) && item->width() > 0 && item->height() > 0) {
        if (!item->inherits("QQuickText") || !item->property("text").toString().isEmpty()) return true;
    }
    const QList<QQuickItem*> kids = item->childItems();
    return std::any_of(kids.begin(), kids.end(), drawsAnything);
}

// Whether `item` draws a filled box or a picture over its whole box, hiding what lies beneath it: a fill
// the eye sees through, as a scrim's, hides nothing.
bool hides(const QQuickItem* item) {
    constexpr double kSeenThrough = 0.8;
    if (!item->flags().testFlag(QQuickItem::ItemHasContents) || item->opacity() < kSeenThrough) return false;
    if (item->inherits("QQuickRectangle") || qobject_cast<const RoundRect*>(item))
        return item->property("color").value<QColor>().alphaF() >= kSeenThrough || hasGradient(item);
    return item->inherits("QQuickImage");
}

QRectF sceneBox(const QQuickItem* item) {
    return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
}

// Where a text's letters stand: its lines' block, less the room above the tallest letter and below the
// lowest. The block's margins show nothing, so they are no drawing to touch.
QRectF inkBlock(const QQuickItem* item) {
    const QRectF block = textBlock(item);
    const QFontMetricsF metrics(item->property("font").value<QFont>());
    const QRectF ink = metrics.tightBoundingRect(item->property("text").toString());
    const double top = block.top() + metrics.ascent() + ink.top();
    const double bottom = block.bottom() - metrics.descent() + ink.bottom();
    return bottom > top ? QRectF(block.left(), top, block.width(), bottom - top) : block;
}

// How far past its edges a filled box or picture hides what lies beneath, in window pixels: a sliver
// left there by an edge's blend, or by a text's lines rounded to pixels, shows nothing a player could
// tell as the part.
constexpr int kSliver = 2;

QRect grown(const QRect& r) {
    return r.adjusted(-kSliver, -kSliver, kSliver, kSliver);
}

// Where `item` itself draws, in its own coordinates: a text's letters, a box with a fill or an outline,
// a picture or a shape; empty where it draws nothing.
QRectF ownDrawing(const QQuickItem* item) {
    if (!item->flags().testFlag(QQuickItem::ItemHasContents) || item->width() <= 0 || item->height() <= 0)
        return {};
    if (item->inherits("QQuickText"))
        return !item->property("text").toString().isEmpty() && opaque(item->property("color"))
                   ? inkBlock(item)
                   : QRectF();
    const bool box = item->inherits("QQuickRectangle") || qobject_cast<const RoundRect*>(item);
    if (box && !opaque(item->property("color")) && !hasGradient(item) && borderWidth(item) <= 0) return {};
    return QRectF(0, 0, item->width(), item->height());
}

// Adds to `out` where `item` and its parts draw, in whole scene pixels within `clip`, but for what only
// tints (a glow, a shadow), which leaves what is beneath in view.
void addDrawing(const QQuickItem* item, QRectF clip, QRegion& out) {
    if (!item->isVisible() || item->opacity() <= 0) return;
    if (item->clip()) clip &= sceneBox(item);
    if (clip.isEmpty()) return;
    if (flag(item, &NodeData::hitSelf, "hitSelf"))
        if (const QRectF own = ownDrawing(item); !own.isEmpty())
            out |= (item->mapRectToScene(own) & clip).toRect();
    for (const QQuickItem* kid : item->childItems())
        addDrawing(kid, clip, out);
}

// Adds to `out`, in the order drawn, what `item` and its parts draw but for tints; `tint` says whether
// `item`'s holder only tints, which an unnamed part does as its holder does.
void addParts(const QQuickItem* item, QRectF clip, bool tint, std::vector<DrawnPart>& out) {
    if (!item->isVisible() || item->opacity() <= 0) return;
    const bool self = flag(item, &NodeData::hitSelf, "hitSelf");
    tint = item->objectName().isEmpty() ? tint || !self : !self;
    if (item->clip()) clip &= sceneBox(item);
    if (clip.isEmpty()) return;
    if (const QRectF own = ownDrawing(item); !tint && !own.isEmpty())
        if (const QRectF box = item->mapRectToScene(own) & clip; !box.isEmpty())
            out.push_back({item, box, hides(item)});
    for (const QQuickItem* kid : item->childItems())
        addParts(kid, clip, tint, out);
}

// Takes from `seen` what `item` and its parts hide: filled boxes and pictures, not tints.
void takeHidden(const QQuickItem* item, QRectF clip, bool tint, QRegion& seen) {
    if (seen.isEmpty() || !item->isVisible() || item->opacity() <= 0) return;
    const bool self = flag(item, &NodeData::hitSelf, "hitSelf");
    tint = item->objectName().isEmpty() ? tint || !self : !self;
    if (item->clip()) clip &= sceneBox(item);
    if (clip.isEmpty()) return;
    if (!tint && hides(item)) seen -= grown((sceneBox(item) & clip).toRect());
    for (const QQuickItem* kid : item->childItems())
        takeHidden(kid, clip, tint, seen);
}

// Whether all that `item` draws lies hidden under what is drawn after it.
bool hiddenAbove(const QQuickItem* item) {
    const QRectF everywhere(-1e9, -1e9, 2e9, 2e9);
    QRegion seen;
    addDrawing(item, everywhere, seen);
    for (const QQuickItem* below = item; const QQuickItem* holder = below->parentItem(); below = holder) {
        if (holder->clip()) seen &= sceneBox(holder).toRect();
        const QList<QQuickItem*> kids = holder->childItems();
        for (auto it = std::find(kids.begin(), kids.end(), below) + 1; it < kids.end() && !seen.isEmpty();
             ++it)
            takeHidden(*it, everywhere, false, seen);
    }
    return seen.isEmpty();
}

// Whether `item` or one of its parts paints at `scenePos`, a text only where its letters are.
bool drawnAt(const QQuickItem* item, QPointF scenePos) {
    if (!item->isVisible() || item->opacity() <= 0) return false;
    const QPointF local = item->mapFromScene(scenePos);
    if (item->clip() && !inBox(item, local)) return false;
    if (inBox(item, local) && paintsAt(item, local) &&
        (!item->inherits("QQuickText") || inkBlock(item).contains(local)))
        return true;
    const QList<QQuickItem*> kids = item->childItems();
    return std::any_of(kids.begin(), kids.end(),
                       [&](const QQuickItem* kid) { return drawnAt(kid, scenePos); });
}

// A control hit as one piece takes taps over its whole box while some of its drawing shows: a tap beside
// a panel's edge reaches no control that the panel hides.
bool touchAreaAt(const QQuickItem* item, QPointF scenePos) {
    if (!inBox(item, item->mapFromScene(scenePos)) || !drawsAnything(item)) return false;
    return drawnAt(item, scenePos) || !hiddenAbove(item);
}

struct Probe {
    bool taken = false;  // something drawn here takes the tap
    QQuickItem* target = nullptr;
    bool owned = false;  // the drawing is unnamed: the nearest named holder takes the tap
};

// Looks for what is drawn topmost at `scenePos` within `item`. A named item owns its own drawing and that
// of its unnamed parts; `seeThrough` says whether the owner of `item`'s drawing passes taps on.
// `anonymous` is set inside an unnamed piece hit as a whole, whose named parts are only drawings, and
// inside a switched-off item, whose drawing takes taps for nobody.
Probe probe(QQuickItem* item, QPointF scenePos, const QQuickItem* skip, bool seeThrough, bool anonymous) {
    if (!item || item == skip || !item->isVisible() || item->opacity() <= 0) return {};
    const QPointF local = item->mapFromScene(scenePos);
    if (item->clip() && !inBox(item, local)) return {};
    const bool off = !item->isEnabled();
    const bool named = !anonymous && !off && !item->objectName().isEmpty();
    const bool self = flag(item, &NodeData::hitSelf, "hitSelf");
    const bool through = named ? !self : seeThrough || !self;
    if (!flag(item, &NodeData::hitChildren, "hitChildren")) {
        if (through) return {};
        if (named) return touchAreaAt(item, scenePos) ? Probe{true, item, false} : Probe{};
        anonymous = true;
    }
    const QList<QQuickItem*> kids = item->childItems();
    for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
        Probe p = probe(*it, scenePos, skip, through, anonymous || off);
        if (!p.taken) continue;
        if (off) p.owned = false;
        if (p.owned && named) p = {true, item, false};
        return p;
    }
    if (through || !inBox(item, local) || !paintsAt(item, local)) return {};
    if (off) return {true, nullptr, false};
    return named ? Probe{true, item, false} : Probe{true, nullptr, true};
}

}  // namespace

QQuickItem* topmostAt(QQuickItem* root, QPointF scenePos, const QQuickItem* skip) {
    return probe(root, scenePos, skip, false, false).target;
}

std::vector<DrawnPart> drawnParts(const QQuickItem* root) {
    std::vector<DrawnPart> parts;
    addParts(root, QRectF(-1e9, -1e9, 2e9, 2e9), false, parts);
    return parts;
}

}  // namespace platform
