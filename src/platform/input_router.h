#pragma once
// Routes the window's mouse and touch events through the display tree: one pointer at a time, hit tested
// in C++, bubbling from the item hit up to the stage and then to the display's listeners.

#include "platform/input_event.h"

#include <QEvent>
#include <QPointF>
#include <QPointer>
#include <QQuickItem>
#include <optional>

class QMouseEvent;
class QTouchEvent;

namespace platform {

class Display;
struct DragOptions;

class Router {
  public:
    Router(Display& display, QQuickItem* stage) : display_(display), stage_(stage) {}
    // Takes one pointer event of the window.
    bool handle(QEvent* e);
    void startDrag(QQuickItem* node, const DragOptions& options);
    // Lets go of `item`, as if it were deleted: the display keeps it for another use.
    void forget(const QQuickItem* item);
    void stopDrag() { follow_ = {}; }
    bool dragging() const { return dragging_; }

  private:
    enum class Source { None, Mouse, Touch };
    bool handleMouse(const QMouseEvent* e);
    // Tells the display's listeners once that the mouse has gone off the window.
    void left();
    bool handleTouch(const QTouchEvent* e);
    void down(QPointF pos, Source source);
    void moved(QPointF pos);
    void up(QPointF pos);
    void cancel();
    void reset();
    void showPressed(bool on);
    void follow(QPointF pos);
    void deliver(PointerKind kind, QQuickItem* target, QPointF pos);
    void deliverRelease(QQuickItem* under, QPointF pos);
    static QList<QPointer<QQuickItem>> chainFrom(QQuickItem* item);
    PointerEvent eventAt(PointerKind kind, QQuickItem* target, QPointF pos);
    void raise(PointerEvent& e, const QList<QPointer<QQuickItem>>& chain, const QQuickItem* target);

    Display& display_;
    QQuickItem* stage_;
    Source source_ = Source::None;
    int touchId_ = -1;
    QPointer<QQuickItem> pressed_;
    QPointer<QQuickItem> pressedLook_;
    QPointF pressPos_;
    QPointF lastPos_;
    bool dragging_ = false;
    bool outside_ = false;
    struct Follow {
        QPointer<QQuickItem> item;
        QPointF offset;
        std::optional<QRectF> bounds;
    } follow_;
};

}  // namespace platform
