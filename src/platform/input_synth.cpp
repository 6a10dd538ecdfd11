/*
 * Builds Qt events on the stack and sends them straight to the window, so a step has been handled
 * by the time the call returns. Cancel and Leave are settled first, as each exists for one source;
 * the other phases go on to the mouse or the touch builder. No press is remembered between calls,
 * so the caller must send Down, its Moves and Up in that order.
 */
#include "platform/input_synth.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QPointingDevice>
#include <QTouchEvent>

namespace platform {
namespace {
// The one touch point that synthetic fingers use.
constexpr int kTouchPointId = 1;

// The application owns it: a device that outlived the application would crash the exit.
const QPointingDevice* touchScreen() {
    // The pointer turns null when the application deletes the device, so a later call makes a new
    // one rather than returning a dangling address.
    static QPointer<QPointingDevice> device;
    if (!device)
        device =
            new QPointingDevice("synthetic touch screen", 0x7f00, QInputDevice::DeviceType::TouchScreen,
                                QPointingDevice::PointerType::Finger, QInputDevice::Capability::Position, 1,
                                0, QString(), QPointingDeviceUniqueId(), QCoreApplication::instance());
    return device;
}

void sendMouse(QWindow* window, PointerPhase phase, QPointF pos) {
    const QEvent::Type type = phase == PointerPhase::Down ? QEvent::MouseButtonPress
                              : phase == PointerPhase::Up ? QEvent::MouseButtonRelease
                                                          : QEvent::MouseMove;
    const Qt::MouseButton button = phase == PointerPhase::Move ? Qt::NoButton : Qt::LeftButton;
    // Qt wants the buttons still down after the event: a Move counts as a left-button drag, never
    // a hover, and an Up reports none.
    const Qt::MouseButtons held = phase == PointerPhase::Up ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent e(type, pos, pos, window->mapToGlobal(pos), button, held, Qt::NoModifier);
    QCoreApplication::sendEvent(window, &e);
}

void sendTouch(QWindow* window, PointerPhase phase, QPointF pos) {
    const QEvent::Type type = phase == PointerPhase::Down ? QEvent::TouchBegin
                              : phase == PointerPhase::Up ? QEvent::TouchEnd
                                                          : QEvent::TouchUpdate;
    const QEventPoint::State state = phase == PointerPhase::Down ? QEventPoint::Pressed
                                     : phase == PointerPhase::Up ? QEventPoint::Released
                                                                 : QEventPoint::Updated;
    // The id stays the same from press to release, as Router follows a finger by matching it.
    const QEventPoint point(kTouchPointId, state, pos, window->mapToGlobal(pos));
    QTouchEvent e(type, touchScreen(), Qt::NoModifier, {point});
    QCoreApplication::sendEvent(window, &e);
}
}  // namespace

void sendPointer(QWindow* window, PointerSource source, PointerPhase phase, QPointF windowPos) {
    if (phase == PointerPhase::Cancel) {
        if (source != PointerSource::Touch) return;
        // A cancel carries no points; Router acts on the event type before it looks at them.
        QTouchEvent e(QEvent::TouchCancel, touchScreen(), Qt::NoModifier, QList<QEventPoint>());
        QCoreApplication::sendEvent(window, &e);
        return;
    }
    if (phase == PointerPhase::Leave) {
        if (source != PointerSource::Mouse) return;
        QEvent e(QEvent::Leave);
        QCoreApplication::sendEvent(window, &e);
        return;
    }
    if (source == PointerSource::Mouse)
        sendMouse(window, phase, windowPos);
    else
        sendTouch(window, phase, windowPos);
}

}  // namespace platform
