#pragma once
// The one window: it holds the stage, stretches it to fill the window exactly, and hands pointer events
// and the back key to C++ before Qt Quick sees them.

#include <QQuickItem>

#include <QQuickWindow>
#include <QSizeF>
#include <functional>

namespace platform {

class StageWindow : public QQuickWindow {
    Q_OBJECT

  public:
    StageWindow();
    QQuickItem* stage() const { return stage_; }
    // Where items taken off the stage wait, unseen and untouchable, still in the window: an item that
    // left the window and came back would be drawn from a stale picture (a vector shape crashes so).
    QQuickItem* aside() const { return aside_; }
    // Where a new item waits until it is put on the stage, so that it is in the window from the start for
    // the same reason: a tree built before it is shown (a table) may take in a kept item that is already
    // in the window. Unlike the aside, it leaves the item seen and touchable as its own flags say, only
    // not drawn.
    QQuickItem* nursery() const { return nursery_; }
    QSizeF stageSize() const { return stage_->size(); }
    void setStageSize(QSizeF size);

    // Gets every mouse and touch event; returns whether it took it (it always should).
    std::function<bool(QEvent*)> onPointer;
    std::function<void()> onBack;
    std::function<void()> onTab;
    // Draws only when grabbed, never on its own: on a manual clock nothing may happen between the steps
    // that a test takes.
    bool drawsOnlyWhenGrabbed = false;

  protected:
    bool event(QEvent* e) override;

  private:
    void fit();
    QQuickItem* stage_;
    QQuickItem* aside_;
    QQuickItem* nursery_;
};

}  // namespace platform
