/*
 * Relays Qt's application state as a signal, hands web pages to an opener and leaves through the
 * event loop. The state found at construction is the starting point, so activeChanged tells only
 * of later changes.
 */
#include "platform/device.h"

#include <QDesktopServices>
#include <QGuiApplication>
#include <QTimer>

#include "platform/failure.h"

#ifndef RUMMY_VERSION
#error "RUMMY_VERSION must be defined by the build"
#endif

namespace platform {

Device::Device(Opener opener) : opener_(std::move(opener)) {
    if (!opener_) opener_ = [](const QUrl& url) { return QDesktopServices::openUrl(url); };
    active_ = QGuiApplication::applicationState() == Qt::ApplicationActive;
    // The connection's lambda holds this, so its context is an object that the destructor deletes:
    // that ends the connection before the Device is gone.
    listener_ = new QObject;
    QObject::connect(
        qApp, &QGuiApplication::applicationStateChanged, listener_,
        [this](Qt::ApplicationState state) { applicationStateChanged(state == Qt::ApplicationActive); });
}

Device::~Device() {
    delete listener_;
}

void Device::applicationStateChanged(bool active) {
    if (active == active_) return;
    active_ = active;
    guarded("device active", [&] { activeChanged.raise(active); });
}

void Device::vibrate(Millis) {
    // A desktop has nothing to vibrate.
}

void Device::keepAwake(bool) {
    // A desktop manages its own screen saver.
}

bool Device::openInBrowser(const QUrl& url) {
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || url.host().isEmpty() ||
        (scheme != QLatin1String("http") && scheme != QLatin1String("https")))
        return false;
    return opener_(url);
}

void Device::requestExit(int code) {
    exitRequested.raise(code);
    // Captures the code alone, so the exit still happens if this Device is destroyed first.
    QTimer::singleShot(0, qApp, [code] { QCoreApplication::exit(code); });
}

QString Device::version() {
    return QStringLiteral(RUMMY_VERSION);
}

}  // namespace platform
