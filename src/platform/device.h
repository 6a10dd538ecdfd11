#pragma once
// What the client asks of the device it runs on: vibration, staying awake, the system browser, notice
// of being put aside and brought back, leaving, and its own version. On a desktop vibration and staying
// awake do nothing, behind the same calls.

// signal.h names a local "slots", which Qt's keyword macro would eat: it comes before any Qt header.
#include "platform/signal.h"

#include <QUrl>
#include <functional>

#include "platform/clock.h"

class QObject;

namespace platform {

class Device {
  public:
    // Opens a URL in the system browser; true if it was handed over.
    using Opener = std::function<bool(const QUrl&)>;

    // Listens to the running application; `opener` is the system's unless a test gives its own.
    explicit Device(Opener opener = {});
    ~Device();
    Device(const Device&) = delete;
    Device& operator=(const Device&) = delete;

    void vibrate(Millis duration);
    void keepAwake(bool awake);

    // Opens an http or https page in the system browser. Any other URL is refused: returns false.
    bool openInBrowser(const QUrl& url);

    // True when the application comes to the front, false when it is put aside; raised only on change.
    Signal<bool> activeChanged;
    bool active() const { return active_; }

    // Asks the application to leave with `code`, once the current event has been handled.
    void requestExit(int code = 0);
    // Raised at once by requestExit, before the application leaves.
    Signal<int> exitRequested;

    // The application's own version text, e.g. "0.1.0".
    static QString version();

  private:
    void applicationStateChanged(bool active);
    Opener opener_;
    bool active_ = false;
    QObject* listener_ = nullptr;
};

}  // namespace platform
