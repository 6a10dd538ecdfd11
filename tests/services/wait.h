#pragma once
// Turns Qt's event loop until a condition holds or time runs out, for tests that talk to real sockets
// and services.

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QThread>

namespace testing_support {

template <typename Condition>
bool waitUntil(Condition done, int ms = 10'000) {
    QDeadlineTimer deadline(ms);
    while (!done()) {
        if (deadline.hasExpired()) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QThread::msleep(1);
    }
    return true;
}

// Turns the event loop for `ms`, for checking that something does not happen.
inline void spin(int ms) {
    waitUntil([] { return false; }, ms);
}

}  // namespace testing_support
