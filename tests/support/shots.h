#pragma once
// Pictures of the screen for a person to judge, and a check that its taps go where they are seen. With
// RUMMY_SHOTS naming a folder, each picture is saved twice, in the window's orientation: as a small
// phone shows it (640 by 360) and at full size (1920 by 1080), NAME-small.png and NAME-full.png. Without
// it no picture is saved, so tests stay quick.
// scripts/shots takes the whole set with either renderer; scripts/gl-check compares a few of OpenGL's with
// the software renderer's.

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QSize>
#include <QString>

#include "platform/display.h"
#include "support/layout_check.h"
#include "support/shot_compare.h"
#include "support/tap_check.h"
#include "support/window_fit.h"

namespace testing_support {

inline bool shotsWanted() {
    return !qEnvironmentVariableIsEmpty("RUMMY_SHOTS");
}

// The window's sizes that every picture is taken at, as a landscape window; a portrait one turns them.
struct ShotSize {
    const char* suffix;
    QSize landscape;
};
inline constexpr ShotSize kShotSizes[] = {{"small", {640, 360}}, {"full", {1920, 1080}}};

// Resizes the window and waits for the layout to follow: a real window system answers later.
inline void resizeNow(platform::Display& display, QSize size) {
    display.resize(size);
    EXPECT_TRUE(waitForFit(display, size))
        << "the window did not take the size " << size.width() << "x" << size.height();
}

// With RUMMY_SHOTS_AGAINST naming a folder of pictures that the software renderer took of the same
// tests, each full-size picture must show the shapes that its namesake there shows, where it shows them.
inline void expectAsTheReference(const QImage& shot, const QString& name, const ShotSize& size) {
    const QString against = qEnvironmentVariable("RUMMY_SHOTS_AGAINST");
    if (against.isEmpty() || QLatin1String(size.suffix) != QLatin1String("full")) return;
    expectDrawnAsIn(shot, against, QStringLiteral("%1-%2.png").arg(name, QLatin1String(size.suffix)));
}

// What the window shows once it has taken `size` and its surface has followed.
inline QImage grabAtSize(platform::Display& display, QSize size) {
    resizeNow(display, size);
    return grabFitted(display);
}

enum class Taps { Checked, InFlight };

// Saves what the window shows now at each size, then gives the window its own size back, so that the
// test's taps land where they did. Every screen pictured is also one whose taps are checked to go where
// the player sees them, but for a moment when cards are in flight (they take no taps, and let them
// through to what lies beneath).
inline void shoot(platform::Display& display, const QString& name, Taps taps = Taps::Checked) {
    if (taps == Taps::Checked) expectTapsReachWhatIsDrawn(display, name);
    expectLayoutApart(display, name);
    if (!shotsWanted()) return;
    const QString folder = qEnvironmentVariable("RUMMY_SHOTS");
    QDir().mkpath(folder);
    // A window never shown hears nothing of its new size, and its stage would keep the old one.
    display.show();
    const QSize own = display.windowSize();
    const bool portrait = display.orientation() == platform::Orientation::Portrait;
    for (const ShotSize& s : kShotSizes) {
        const QSize size = portrait ? s.landscape.transposed() : s.landscape;
        resizeNow(display, size);
        const QImage shot = grabFitted(display);
        ASSERT_FALSE(shot.isNull()) << name.toStdString();
        EXPECT_TRUE(shot.save(QStringLiteral("%1/%2-%3.png").arg(folder, name, QLatin1String(s.suffix))))
            << name.toStdString();
        expectAsTheReference(shot, name, s);
    }
    resizeNow(display, own);
}

}  // namespace testing_support
