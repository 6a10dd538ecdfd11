#include "platform/display_node_data.h"

#include "platform/window_stage.h"

#include <QKeyEvent>
#include <QSurfaceFormat>

#include "platform/display_renderer.h"
#include "platform/failure.h"
#include "platform/input_focus.h"

namespace platform {
namespace {
// Samples to the pixel of a window drawn by a GPU.
constexpr int kGpuSamples = 4;

// With a GPU, Qt Quick smooths the edges of what it draws from pictures and of its rectangles, but a
// vector shape's edges come out stair-stepped unless the window is multisampled. The software renderer
// smooths every edge by itself, and its look stays as it is.
void smoothOnAGpu(QQuickWindow& window) {
    if (drawnBySoftware()) return;
    QSurfaceFormat format = window.requestedFormat();
    format.setSamples(kGpuSamples);
    window.setFormat(format);
}

bool isPointer(QEvent::Type t) {
    switch (t) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
        case QEvent::TouchCancel:
        case QEvent::Leave:
            return true;
        default:
            return false;
    }
}

bool isKey(QEvent::Type t) {
    return t == QEvent::KeyPress || t == QEvent::KeyRelease || t == QEvent::ShortcutOverride ||
           t == QEvent::InputMethod;
}

bool isBack(QEvent* e) {
    if (e->type() != QEvent::KeyPress) return false;
    const int key = static_cast<QKeyEvent*>(e)->key();
    return key == Qt::Key_Escape || key == Qt::Key_Back;
}
}  // namespace

StageWindow::StageWindow()
    : stage_(new QQuickItem(contentItem())),
      aside_(new QQuickItem(contentItem())),
      nursery_(new QQuickItem(contentItem())) {
    aside_->setVisible(false);
    aside_->setEnabled(false);
    nursery_->setOpacity(0);
    setColor(Qt::black);
    smoothOnAGpu(*this);
    // A window's size changes when the platform says so, possibly later than asked: follow it.
    connect(this, &QWindow::widthChanged, this, &StageWindow::fit);
    connect(this, &QWindow::heightChanged, this, &StageWindow::fit);
}

void StageWindow::setStageSize(QSizeF size) {
    stage_->setSize(size);
    fit();
}

void StageWindow::fit() {
    if (stage_->width() <= 0 || stage_->height() <= 0) return;
    NodeData* d = NodeData::of(stage_);
    d->scaleX = width() / stage_->width();
    d->scaleY = height() / stage_->height();
    d->transformChanged();
}

bool StageWindow::event(QEvent* e) {
    if (isPointer(e->type()) && onPointer) {
        e->accept();  // taken here, so Qt makes no mouse events out of touches
        return onPointer(e);
    }
    if (isBack(e)) {
        e->accept();
        if (onBack) guarded("back key", onBack);
        return true;
    }
    // Tab is the screen's own key, not a move of the text focus.
    if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Tab) {
        e->accept();
        if (onTab) guarded("tab key", onTab);
        return true;
    }
    // Typing into a field that has left the screen would write where the player cannot see.
    if (isKey(e->type()) && dropFocusOffScreen(*this)) {
        e->accept();
        return true;
    }
    if (drawsOnlyWhenGrabbed && e->type() == QEvent::UpdateRequest) return true;
    return QQuickWindow::event(e);
}

}  // namespace platform
