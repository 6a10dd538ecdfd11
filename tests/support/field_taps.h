#pragma once
// A text field as the player meets it: the box it is drawn in (the well that holds it), spots across that
// box to tap through the window, the typing that must then land in the field, and whether its text, when
// it runs longer than the field, keeps inside the well's margins in the window's pixels.

#include <gtest/gtest.h>

#include <QColor>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QImage>
#include <QKeyEvent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRectF>
#include <QStyleHints>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/display.h"
#include "platform/display_node_access.h"
#include "platform/input_field.h"
#include "support/shots.h"

namespace testing_support {

// The well that holds a field: what the player sees as the field.
inline const QQuickItem* wellOf(const platform::NodeRef& field) {
    return platform::NodeAccess::item(field)->parentItem();
}

// The box a field is drawn in, on the stage: its well's.
inline QRectF drawnBox(const platform::NodeRef& field) {
    const QQuickItem* well = wellOf(field);
    return well->mapRectToItem(platform::NodeAccess::item(field.display()->stage()),
                               QRectF(0, 0, well->width(), well->height()));
}

struct FieldSpot {
    const char* where;
    QPointF at;
};

// Spots just inside the drawn edge of `box` (stage units) and inside its round corners, at its ends, its
// top and bottom and its four corners. Its right end is at `right`, where a button in the well begins.
inline std::vector<FieldSpot> spotsAcross(const QRectF& box, double right) {
    constexpr double kIn = 6;
    constexpr double kInCorner = 12;
    const double cy = box.center().y(), cx = (box.left() + right) / 2;
    return {
        {"left end", {box.left() + kIn, cy}},
        {"right end", {right - kIn, cy}},
        {"top", {cx, box.top() + kIn}},
        {"bottom", {cx, box.bottom() - kIn}},
        {"top left", {box.left() + kInCorner, box.top() + kInCorner}},
        {"bottom left", {box.left() + kInCorner, box.bottom() - kInCorner}},
        {"top right", {right - kInCorner, box.top() + kInCorner}},
        {"bottom right", {right - kInCorner, box.bottom() - kInCorner}},
    };
}

inline std::vector<FieldSpot> spotsAcross(const platform::NodeRef& field) {
    const QRectF box = drawnBox(field);
    return spotsAcross(box, box.right());
}

inline constexpr platform::PointerSource kBothSources[] = {platform::PointerSource::Mouse,
                                                           platform::PointerSource::Touch};

inline const char* sourceName(platform::PointerSource source) {
    return source == platform::PointerSource::Touch ? " by touch" : " by mouse";
}

// A finger or the mouse put down at `at`, held a moment and lifted, through the window of `rig` (any
// rig with a `display` and a `settle(ms)`).
template <class Rig>
void holdAndLift(Rig& rig, QPointF at, platform::PointerSource source) {
    constexpr int kHeldMs = 300;
    rig.display.press(at, source);
    rig.settle(kHeldMs);
    rig.display.release(at, source);
    rig.settle();
}

// A key typed on the keyboard: to the window `field` is in, which hands it to the focused field. (A
// window system with no window manager makes no window the focused one.)
inline void typeKey(const platform::NodeRef& field, QChar c) {
    QKeyEvent key(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
    QCoreApplication::sendEvent(platform::NodeAccess::item(field)->window(), &key);
}

// For every spot across the field's drawn box, by mouse and by touch, with the field empty and the typing
// taken from it first, a hold and lift there and a key typed give the field that key.
template <class Rig>
void expectEverySpotTakesTheTyping(Rig& rig, const platform::NodeRef& field, QChar key = QLatin1Char('a')) {
    platform::TextField typing(field);
    for (const platform::PointerSource source : kBothSources) {
        for (const FieldSpot& spot : spotsAcross(field)) {
            SCOPED_TRACE(std::string(spot.where) + sourceName(source));
            typing.clearFocus();
            typing.setText({});
            holdAndLift(rig, spot.at, source);
            typeKey(field, key);
            EXPECT_EQ(typing.text(), QString(key));
        }
    }
}

namespace field_look {
// How far a pixel of an empty margin may stray from the well's colour: no further than a blend.
inline constexpr int kBlend = 12;
// A letter is far brighter than the well.
inline constexpr int kInk = 80;

inline int distance(QRgb a, const QColor& b) {
    return std::max(
        {std::abs(qRed(a) - b.red()), std::abs(qGreen(a) - b.green()), std::abs(qBlue(a) - b.blue())});
}

// How far a smoothed edge reaches into the pixels beside it: on a GPU, half a pixel to either side of
// wherever the edge falls, also just short of a pixel's border.
inline constexpr double kEdgeReach = 0.5;

// The window's pixels that lie wholly within a rectangle in the field's own units, `in` pixels in from
// each side less what a smoothed edge reaches (a blend at an edge is neither side's); none where that
// leaves nothing.
inline QRect inWindow(const platform::Display& display, const platform::NodeRef& field, const QRectF& local,
                      int in = 1) {
    const QPointF a = display.stageToWindow(field.toStage(local.topLeft()));
    const QPointF b = display.stageToWindow(field.toStage(local.bottomRight()));
    const QRectF box = QRectF(a, b).normalized();
    const double off = in - kEdgeReach;
    const QRect inside(
        QPoint(int(std::ceil(box.left() + off)), int(std::ceil(box.top() + off))),
        QPoint(int(std::floor(box.right() - off)) - 1, int(std::floor(box.bottom() - off)) - 1));
    return inside.isValid() ? inside : QRect();
}

// The most that a pixel within `r` differs from `colour`.
inline int farthest(const QImage& shot, QRect r, const QColor& colour) {
    int most = 0;
    r &= shot.rect();
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            most = std::max(most, distance(shot.pixel(x, y), colour));
    return most;
}
}  // namespace field_look

// Over the band of its line of text, at the window's full size, the focused field's margins show only its
// well and the well's left rim only the rim, while its text shows between the margins and its cursor at
// the text's end: a text longer than the field, scrolled to its end, draws into neither margin nor over
// the rim, and the cursor is in view.
inline void expectTextWithinMargins(platform::Display& display, const platform::NodeRef& field) {
    using namespace field_look;
    const QQuickItem* item = platform::NodeAccess::item(field);
    ASSERT_TRUE(item->hasActiveFocus());
    const QQuickItem* well = wellOf(field);
    const QColor ground = well->property("color").value<QColor>();
    const QObject* border = well->property("border").value<QObject*>();
    const double rim = border->property("width").toDouble();
    const QColor rimColour = border->property("color").value<QColor>();
    const double lineHeight = item->property("contentHeight").toDouble();
    const double top = (item->height() - lineHeight) / 2;
    const double left = item->property("leftPadding").toDouble();
    const double right = item->width() - item->property("rightPadding").toDouble();
    const QRectF cursor = item->property("cursorRectangle").toRectF();
    // The well's inner edge, in the field's units; a field may end short of it, at a button.
    const QPointF wellStart = item->mapFromItem(well, QPointF(rim, 0));
    const QPointF wellEnd = item->mapFromItem(well, QPointF(well->width() - rim, 0));
    const QRectF leftMargin(wellStart.x(), top, left - wellStart.x(), lineHeight);
    const QRectF leftRim(wellStart.x() - rim, top, rim, lineHeight);
    // Beyond the cursor, which may stand at the margin's edge.
    const double marginStart = std::max(right, cursor.right());
    const QRectF rightMargin(marginStart, top, std::min(item->width(), wellEnd.x()) - marginStart,
                             lineHeight);
    const QRectF text(left, top, right - left, lineHeight);

    display.show();
    const QSize own = display.windowSize();
    const bool portrait = display.orientation() == platform::Orientation::Portrait;
    const QSize full = portrait ? kShotSizes[1].landscape.transposed() : kShotSizes[1].landscape;
    // The cursor stays lit for the picture.
    QStyleHints* hints = QGuiApplication::styleHints();
    const int flashMs = hints->cursorFlashTime();
    hints->setCursorFlashTime(0);
    const QImage shot = grabAtSize(display, full).convertToFormat(QImage::Format_RGB32);
    const int leftMost = farthest(shot, inWindow(display, field, leftMargin), ground);
    const int rimMost = farthest(shot, inWindow(display, field, leftRim), rimColour);
    const int rightMost = farthest(shot, inWindow(display, field, rightMargin), ground);
    const int textMost = farthest(shot, inWindow(display, field, text), ground);
    const int cursorMost = farthest(shot, inWindow(display, field, cursor, 0), ground);
    hints->setCursorFlashTime(flashMs);
    resizeNow(display, own);
    ASSERT_EQ(shot.size(), full);
    EXPECT_LE(rimMost, kBlend) << "left rim";
    EXPECT_LE(leftMost, kBlend) << "left margin";
    EXPECT_LE(rightMost, kBlend) << "right margin";
    EXPECT_GE(textMost, kInk) << "the text shows";
    EXPECT_GE(cursorMost, kInk) << "the cursor shows";
}

}  // namespace testing_support
