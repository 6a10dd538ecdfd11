#pragma once
// The window that keys typed go to. A phone's system, a desktop's window manager and the offscreen
// platform give the keyboard to the one window once it is shown; an X display with no window manager
// gives it to none until the window asks for it, and may refuse then too.

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QWindow>

namespace testing_support {

// How long the window system may take to hand the keyboard over.
inline constexpr int kFocusMs = 2000;

// The window that holds the keyboard, asked for if none does; null if none came in time.
inline QWindow* keyboardWindow() {
    if (!QGuiApplication::focusWindow())
        for (QWindow* window : QGuiApplication::topLevelWindows())
            if (window->isVisible()) window->requestActivate();
    QElapsedTimer waited;
    waited.start();
    while (!QGuiApplication::focusWindow() && waited.elapsed() < kFocusMs)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return QGuiApplication::focusWindow();
}

}  // namespace testing_support

// Skips the rest of a test that types where no window holds the keyboard: that is the display's lack.
#define SKIP_WITHOUT_KEYBOARD()             \
    if (!testing_support::keyboardWindow()) \
    GTEST_SKIP() << "no window holds the keyboard: this display has no window manager to give it one"
