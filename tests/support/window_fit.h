#pragma once
// Waiting for the window to take a size. A window system answers a resize later than it is asked: an X
// display reports the new size at once, but stretches the stage over it only when its server has
// configured the window, and with OpenGL the window's surface follows at a later frame still. A
// picture taken in between shows the old layout cut to the new size, and its taps land elsewhere.

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QSize>
#include <cmath>

#include "platform/display.h"

namespace testing_support {

// How long a window system may take to answer a resize, with room for a machine under load.
inline constexpr int kFitMs = 10000;

// Whether the stage, stretched over the window, covers it exactly.
inline bool stageFitsWindow(const platform::Display& display) {
    const QSizeF stage = display.stageSize();
    const QPointF corner = display.stageToWindow({stage.width(), stage.height()});
    const QSize window = display.windowSize();
    return std::abs(corner.x() - window.width()) < 0.5 && std::abs(corner.y() - window.height()) < 0.5;
}

// Lets the window take the size `size` (the one it reports, if empty) and the stage follow it; false if
// that did not come in time.
inline bool waitForFit(platform::Display& display, QSize size = {}) {
    QElapsedTimer waited;
    waited.start();
    const auto fitted = [&] {
        return (size.isEmpty() || display.windowSize() == size) && stageFitsWindow(display);
    };
    while (!fitted() && waited.elapsed() < kFitMs)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return fitted();
}

// What the window shows once it has taken its size and its surface has followed; a null picture if
// either did not come in time.
inline QImage grabFitted(platform::Display& display) {
    if (!waitForFit(display)) return {};
    QImage shot = display.grab();
    QElapsedTimer waited;
    waited.start();
    while (shot.size() != display.windowSize() && waited.elapsed() < kFitMs) {
        // A window on a manual clock draws only when grabbed, and its surface may keep the old size until
        // it draws a frame of its own.
        display.drawFrame();
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        shot = display.grab();
    }
    return shot.size() == display.windowSize() ? shot : QImage();
}

}  // namespace testing_support
