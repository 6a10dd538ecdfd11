// The shared Arc as drawn: read from the window's pixels, in whole grabs and frame by frame.
#include "display_fixture.h"
#include "platform/display_arc.h"

#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QQuickWindow>
#include <QScreen>
#include <cmath>
#include <functional>

namespace platform::testing {
namespace {

constexpr QPointF kCentre{540, 960};
constexpr double kMiddle = 170;    // halfway across the band, which lies from 140 to 200
constexpr double kEdgeMargin = 4;  // degrees left alone beside the band's free end, where it is smoothed
const QColor kBand("#00c000");

// What the window shows at `degrees` on the band's middle, read from `shot`.
QColor onBand(Display& display, const QImage& shot, double degrees) {
    const double a = degrees * M_PI / 180;
    const QPointF stage = kCentre + QPointF(kMiddle * std::cos(a), -kMiddle * std::sin(a));
    return shot.pixelColor((display.stageToWindow(stage) * shot.devicePixelRatio()).toPoint());
}

// Every few degrees round the band, whether it is drawn there as a sweep of `degrees` draws it: drawn
// from 3 o'clock counter-clockwise through the whole degrees of the sweep, and nowhere else.
::testing::AssertionResult showsSweep(Display& display, const QImage& shot, double degrees) {
    const int whole = wholeDegrees(degrees);
    for (double at = kEdgeMargin; at < 360 - kEdgeMargin; at += 7) {
        if (std::abs(at - whole) < kEdgeMargin) continue;
        const QColor seen = onBand(display, shot, at);
        const bool want = at < whole;
        if ((seen == kBand) != want || (!want && seen != QColor(Qt::black)))
            return ::testing::AssertionFailure() << "at " << at << " degrees of a sweep of " << degrees
                                                 << ": " << seen.name().toStdString();
    }
    return ::testing::AssertionSuccess();
}

class ArcTest : public DisplayTest {
  protected:
    ArcTest() : band(placed("Band", "band", kCentre)) {}
    Node band;
};

TEST_F(ArcTest, TheBandIsDrawnThroughTheWholeDegreesOfItsSweepAndNowhereElse) {
    for (const double sweep :
         {360.0, 400.0, 359.5, 270.0, 90.0, 45.5, 10.0, 1.0, 0.5, 0.0, -1.0, double{NAN}}) {
        band.setSweep(sweep);
        EXPECT_TRUE(showsSweep(display, display.grab(), sweep));
    }
    band.setSweep(360);
    band.setVisible(false);
    EXPECT_TRUE(showsSweep(display, display.grab(), 0));
}

// The window as its frames left it, where the window system can tell (off screen it keeps the frames'
// pixels): a frame redraws only what changed, so a piece of band that a frame failed to clear would
// show here and not in a whole grab.
QImage framed(Display& display) {
    display.drawFrame();
    QWindow* window = QGuiApplication::topLevelWindows().value(0);
    if (!window || QGuiApplication::platformName() != u"offscreen") return {};
    return window->screen()->grabWindow(window->winId()).toImage();
}

TEST_F(ArcTest, EachFrameClearsWhatTheSweepGaveUpAndDrawsWhatItGained) {
    display.drawFrame();
    if (framed(display).isNull()) GTEST_SKIP() << "this window system does not hand back its frames";
    for (const double sweep : {360.0, 300.0, 299.0, 180.0, 44.0, 46.0, 0.0, 200.0, 0.5, 360.0}) {
        band.setSweep(sweep);
        EXPECT_TRUE(showsSweep(display, framed(display), sweep));
    }
    band.setX(-10000);  // the band leaves, and takes all of itself away
    EXPECT_TRUE(showsSweep(display, framed(display), 0));
}

}  // namespace
}  // namespace platform::testing
