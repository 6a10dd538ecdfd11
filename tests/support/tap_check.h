#pragma once
// Whether a tap goes where the player sees it. For points all over the screen, the item that a press
// there reaches must be drawn there, as the window's pixels show: with that item hidden, the window
// shows something else near the point. Where it does not, the tap reached an item that something drawn
// over it hides, or one that takes taps where it draws nothing. With RUMMY_TAP_FAULTS
// naming a folder, the pictures of each fault are saved there, the points marked, for a person to look at.

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QString>
#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "platform/display.h"
#include "support/window_fit.h"

namespace testing_support {

namespace tap_check {
// Points one step apart across the stage, in stage units.
inline constexpr double kStep = 40;
// How near the point the item must show, in stage units: enough for the edge of a drawing, or the room
// between a text's lines, and no more, so that a sliver of a drawing left in view beside a panel does
// not stand for the panel's whole breadth.
inline constexpr double kNear = 24;
// Cards of one pile hidden together at most.
inline constexpr int kPileDepth = 120;

inline QImage grabbed(platform::Display& display) {
    return display.grab().convertToFormat(QImage::Format_RGB32);
}

// Whether any pixel within `reach` of `at`, and inside `box`, differs between the two pictures.
inline bool changedNear(const QImage& a, const QImage& b, QPoint at, QPoint reach, QRect box) {
    const QRect near = QRect(at - reach, at + reach) & box & a.rect();
    for (int y = near.top(); y <= near.bottom(); ++y)
        for (int x = near.left(); x <= near.right(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y)) return true;
    return false;
}

// Whether `under` is drawn like `item`, so that hiding `item` may show no change: a card of its pile
// (the same size or name), or a ground of `item`'s holder of about its size.
inline bool alike(const platform::NodeRef& under, const platform::NodeRef& item) {
    const QSizeF a = under.stageBounds().size(), b = item.stageBounds().size();
    const auto close = [](double x, double y, double by) { return std::abs(x - y) <= by; };
    if (under.name() == item.name()) return true;
    if (close(a.width(), b.width(), 1) && close(a.height(), b.height(), 1)) return true;
    if (!close(a.width(), b.width(), b.width() / 4) || !close(a.height(), b.height(), b.height() / 4))
        return false;
    for (platform::NodeRef up = item.parent(); up; up = up.parent())
        if (up == under) return true;
    return false;
}

// What the window shows at `p` with `item` hidden together with what lies beneath it there drawn like
// it, down to what differs; each is shown again after.
inline QImage pileHidden(platform::Display& display, const platform::NodeRef& item, QPointF p) {
    std::vector<std::pair<platform::NodeRef, double>> pile;
    for (platform::NodeRef under = item;
         under && (pile.empty() || alike(under, item)) && int(pile.size()) < kPileDepth;
         under = display.hitAt(p)) {
        pile.emplace_back(under, under.alpha());
        under.setAlpha(0);
    }
    const QImage beneath = grabbed(display);
    for (auto& [node, was] : pile)
        node.setAlpha(was);
    return beneath;
}

// Look-alikes of `item` over its very box in the tree below `node`: a cover drawn as the item is, which
// passes taps on to it (the tables' switcher draws the open table's entry so).
inline void collectTwins(const platform::NodeRef& node, const platform::NodeRef& item,
                         std::vector<platform::NodeRef>& twins) {
    if (node == item || !node.visible()) return;
    const QRectF a = node.stageBounds(), b = item.stageBounds();
    const auto near = [](QPointF x, QPointF y) {
        return std::abs(x.x() - y.x()) <= 1 && std::abs(x.y() - y.y()) <= 1;
    };
    if (near(a.topLeft(), b.topLeft()) && near(a.bottomRight(), b.bottomRight())) twins.push_back(node);
    for (int i = 0; i < node.childCount(); ++i)
        collectTwins(node.childAt(i), item, twins);
}

// What the window shows with `item` and its look-alikes over its box hidden; each is shown again after.
inline QImage twinsHidden(platform::Display& display, const platform::NodeRef& item) {
    platform::NodeRef root = item;
    while (root.parent())
        root = root.parent();
    std::vector<platform::NodeRef> twins{item};
    collectTwins(root, item, twins);
    std::vector<double> was;
    for (platform::NodeRef& t : twins) {
        was.push_back(t.alpha());
        t.setAlpha(0);
    }
    const QImage beneath = grabbed(display);
    for (std::size_t i = 0; i < twins.size(); ++i)
        twins[i].setAlpha(was[i]);
    return beneath;
}

// The box of a text that `item` or one of its parts draws at `p`, in stage units; empty if none does.
inline QRectF textBoxAt(const platform::NodeRef& item, QPointF p) {
    if (!item.visible()) return {};
    for (int i = item.childCount() - 1; i >= 0; --i)
        if (const QRectF box = textBoxAt(item.childAt(i), p); !box.isEmpty()) return box;
    const QRectF box = item.stageBounds();
    return !item.text().isEmpty() && box.contains(p) ? box : QRectF();
}

inline void saveFault(const QImage& shown, const QImage& hidden, const QString& title,
                      const std::vector<QPoint>& at) {
    const QString folder = qEnvironmentVariable("RUMMY_TAP_FAULTS");
    if (folder.isEmpty()) return;
    QDir().mkpath(folder);
    const int scale = std::max(1, 720 / std::max(1, shown.width()));
    const QSize size = shown.size() * scale;
    QImage both(size.width() * 2, size.height(), QImage::Format_RGB32);
    QPainter p(&both);
    p.drawImage(QRect(QPoint(0, 0), size), shown);
    p.drawImage(QRect(QPoint(size.width(), 0), size), hidden);
    p.setPen(QPen(Qt::magenta, 2));
    for (const QPoint& point : at)
        p.drawEllipse(point * scale, 3, 3);
    p.end();
    both.save(QStringLiteral("%1/%2.png").arg(folder, QString(title).replace('/', '_')));
}
}  // namespace tap_check

inline void expectTapsReachWhatIsDrawn(platform::Display& display, const QString& screen) {
    using namespace tap_check;
    // A window system may still be taking a new size: the picture must match the window's stage.
    const QImage shown = grabFitted(display).convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(shown.isNull()) << screen.toStdString() << ": the window did not take its size";
    const QSizeF stage = display.stageSize();
    const int radius = int(kNear * shown.width() / stage.width() + 0.5);
    const QPoint reach(radius, radius);
    std::vector<std::pair<platform::NodeRef, std::vector<QPointF>>> reached;
    for (double y = kStep / 2; y < stage.height(); y += kStep)
        for (double x = kStep / 2; x < stage.width(); x += kStep) {
            const platform::NodeRef item = display.hitAt({x, y});
            if (!item) continue;
            auto at =
                std::find_if(reached.begin(), reached.end(), [&](const auto& r) { return r.first == item; });
            if (at == reached.end()) at = reached.insert(reached.end(), {item, {}});
            at->second.push_back({x, y});
        }
    QStringList faults;
    for (auto& [item, points] : reached) {
        // A field to type in takes taps over its box though it is empty.
        if (item.takesText()) continue;
        const bool control = !item.hitChildren();
        const QRect box = QRectF(display.stageToWindow(item.stageBounds().topLeft()),
                                 display.stageToWindow(item.stageBounds().bottomRight()))
                              .toAlignedRect();
        const double alpha = item.alpha();
        item.setAlpha(0);
        const QImage hidden = grabbed(display);
        item.setAlpha(alpha);
        std::vector<QPoint> unseen;
        for (const QPointF& p : points) {
            const QPoint at = display.stageToWindow(p).toPoint();
            // Near the point, in a band of rows for a text: its block takes taps as a whole, so a short
            // line must show somewhere across the block.
            QPoint centre = at, near = reach;
            QRect within = shown.rect();
            if (control) {
                // A control hit as one piece has its whole box for a touch area: it must show in it.
                centre = box.center();
                within = box;
                near = QPoint(within.width(), within.height());
            } else if (const QRectF text = textBoxAt(item, p); !text.isEmpty()) {
                within = QRectF(display.stageToWindow({text.left(), p.y()}),
                                display.stageToWindow({text.right(), p.y()}))
                             .toAlignedRect()
                             .adjusted(0, -reach.y(), 0, reach.y());
                near = QPoint(within.width(), within.height());
            }
            if (changedNear(shown, hidden, centre, near, within)) continue;
            // Hidden, a drawing shows what lies beneath, which may look the same: a card on a pile of
            // cards, a list's ground on its holder's.
            if (changedNear(shown, pileHidden(display, item, p), centre, near, within)) continue;
            if (control && changedNear(shown, twinsHidden(display, item), centre, near, within)) continue;
            unseen.push_back(at);
        }
        for (const QPoint& at : unseen) {
            const QPointF p = display.windowToStage(at);
            faults << QStringLiteral("%1 at (%2, %3)").arg(item.name()).arg(qRound(p.x())).arg(qRound(p.y()));
        }
        if (!unseen.empty()) saveFault(shown, hidden, screen + QLatin1Char('-') + item.name(), unseen);
    }
    EXPECT_TRUE(faults.isEmpty()) << screen.toStdString() << ": a tap reaches what is not drawn there: "
                                  << faults.mid(0, 12).join(QStringLiteral("; ")).toStdString()
                                  << (faults.size() > 12 ? " ..." : "");
}

}  // namespace testing_support
