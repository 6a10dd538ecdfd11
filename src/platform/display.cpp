#include "platform/display.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QQmlEngine>
#include <QScreen>
#include <utility>

#include "platform/display_arc.h"
#include "platform/display_assets.h"
#include "platform/display_node_access.h"
#include "platform/display_picture.h"
#include "platform/display_reserve.h"
#include "platform/display_round_rect.h"
#include "platform/input_focus.h"
#include "platform/input_hit.h"
#include "platform/input_router.h"
#include "platform/input_synth.h"
#include "platform/window_stage.h"

namespace platform {
namespace {
// Where the display's own QML types live (import Rummy.Display).
constexpr const char* kImportPath = "qrc:/qml";
// The share of the monitor that a desktop window takes along its tighter side.
constexpr double kScreenShare = 0.9;

// The stage is the design area, 1080 by 1920, in either orientation: it is stretched to the window, so a
// landscape screen lays a landscape layout out by scaling it onto the same stage.
const QSizeF kStage(kStageShort, kStageLong);

// The window's shape in an orientation: the phone held upright or turned.
QSizeF windowShape(Orientation o) {
    return o == Orientation::Portrait ? QSizeF(kStageShort, kStageLong) : QSizeF(kStageLong, kStageShort);
}

// A desktop window of the stage's shape that fits the monitor.
QSize fittedWindow(Orientation o) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QSizeF room = screen ? QSizeF(screen->availableGeometry().size()) * kScreenShare : QSizeF(540, 960);
    return windowShape(o).scaled(room, Qt::KeepAspectRatio).toSize();
}

bool isMobile() {
#if defined(Q_OS_ANDROID) || defined(Q_OS_IOS)
    return true;
#else
    return false;
#endif
}

QQuickItem* plainItem(QQuickItem* item, const QString& name) {
    item->setObjectName(name);
    item->setProperty("text", QString());
    item->setProperty("stateNo", 0);
    return item;
}
}  // namespace

struct Display::Impl {
    Impl(Display& display, Clock& c) : clock(c), router(display, window.stage()) {
        registerRoundRect();
        registerArc();
        engine.addImportPath(kImportPath);
        window.setStageSize(kStage);
        window.resize(fittedWindow(orientation));
        window.onPointer = [this](QEvent* e) { return router.handle(e); };
        window.onBack = [&display] { display.back.raise(); };
        window.onTab = [&display] { display.tab.raise(); };
        window.drawsOnlyWhenGrabbed = c.mode() == Clock::Mode::Manual;
        reserve.onKeep = [this](QQuickItem* item) { router.forget(item); };
        reserve.holder = qobject_cast<QQuickItem*>(window.aside());
    }

    Clock& clock;
    QQmlEngine engine;
    AssetLibrary assets{engine};
    StageWindow window;
    Router router;
    // Goes first: what it keeps is deleted while the engine that made it stands.
    Reserve reserve;
    Orientation orientation = Orientation::Portrait;
};

Display::Display(Clock& clock) : impl_(std::make_unique<Impl>(*this, clock)) {}
Display::~Display() = default;

QObject* Display::aside() const {
    return impl_->window.aside();
}

QObject* Display::nursery() const {
    return impl_->window.nursery();
}

Reserve& Display::reserve() const {
    return impl_->reserve;
}

Clock& Display::clock() const {
    return impl_->clock;
}

void Display::show() {
    if (isMobile())
        impl_->window.showFullScreen();
    else
        impl_->window.show();
}

Orientation Display::orientation() const {
    return impl_->orientation;
}

void Display::setOrientation(Orientation o) {
    if (o == impl_->orientation) return;
    impl_->orientation = o;
    if (fullScreen() || isMobile()) return;
    // The window turns: its shape swaps, unless the turned window would not fit the monitor.
    const QSize turned = impl_->window.size().transposed();
    const QSize fitted = fittedWindow(o);
    const bool fits = turned.width() <= fitted.width() + 1 && turned.height() <= fitted.height() + 1;
    impl_->window.resize(fits ? turned : fitted);
}

QSizeF Display::stageSize() const {
    return impl_->window.stageSize();
}

bool Display::fullScreen() const {
    return impl_->window.windowStates() & Qt::WindowFullScreen;
}

void Display::setFullScreen(bool on) {
    if (on)
        impl_->window.showFullScreen();
    else
        impl_->window.showNormal();
}

QSize Display::windowSize() const {
    return impl_->window.size();
}
void Display::resize(QSize size) {
    impl_->window.resize(size);
}

QImage Display::grab() {
    return impl_->window.grabWindow();
}

void Display::drawFrame() {
    StageWindow& window = impl_->window;
    const bool held = std::exchange(window.drawsOnlyWhenGrabbed, false);
    QEvent request(QEvent::UpdateRequest);
    QCoreApplication::sendEvent(&window, &request);
    window.drawsOnlyWhenGrabbed = held;
}

void Display::keepFocusOnScreen() {
    dropFocusOffScreen(impl_->window);
}

QPointF Display::stageToWindow(QPointF stage) const {
    return impl_->window.stage()->mapToScene(stage);
}
QPointF Display::windowToStage(QPointF window) const {
    return impl_->window.stage()->mapFromScene(window);
}

void Display::addAssetFolder(const QString& folder) {
    impl_->assets.addFolder(folder);
}

// Every item the display hands out is in the window from the start, waiting in the nursery until it is
// put somewhere: see the stage window.
Node Display::born(QQuickItem* item) {
    QQuickItem* up = item->parentItem();
    if (!up || up == impl_->window.aside()) item->setParentItem(impl_->window.nursery());
    return NodeAccess::own(this, item);
}

Node Display::create(const QString& asset, const QString& name) {
    QQuickItem* item = impl_->assets.create(asset);
    impl_->reserve.made(asset, item);
    if (!name.isEmpty()) item->setObjectName(name);
    return born(item);
}

Node Display::create(const QString& asset, const QString& name, int state) {
    if (QQuickItem* kept = impl_->reserve.take(asset, state)) {
        kept->setObjectName(name);
        return born(kept);
    }
    QQuickItem* item = impl_->assets.create(asset, {{QStringLiteral("stateNo"), state}});
    impl_->reserve.made(asset, item);
    if (!name.isEmpty()) item->setObjectName(name);
    Node node = born(item);
    // The state is held to the asset's range as every other change of state is.
    node.gotoAndStop(state);
    return node;
}

Node Display::container(const QString& name) {
    return born(plainItem(new QQuickItem, name));
}
Node Display::picture(const QString& name) {
    return born(plainItem(new PictureItem, name));
}

NodeRef Display::stage() const {
    return NodeAccess::ref(const_cast<Display*>(this), impl_->window.stage());
}
NodeRef Display::find(const QString& name) const {
    return stage().child(name);
}

void Display::startDrag(const NodeRef& node, DragOptions options) {
    impl_->router.startDrag(NodeAccess::item(node), options);
}

void Display::stopDrag() {
    impl_->router.stopDrag();
}
bool Display::dragging() const {
    return impl_->router.dragging();
}

bool Display::tap(const QString& name, PointerSource source) {
    const NodeRef node = find(name);
    if (!node || !node.visible()) return false;
    const QPointF centre = node.stageBounds().center();
    press(centre, source);
    release(centre, source);
    return true;
}

void Display::press(QPointF stage, PointerSource source) {
    sendPointer(&impl_->window, source, PointerPhase::Down, stageToWindow(stage));
}

void Display::move(QPointF stage, PointerSource source) {
    sendPointer(&impl_->window, source, PointerPhase::Move, stageToWindow(stage));
}

void Display::release(QPointF stage, PointerSource source) {
    sendPointer(&impl_->window, source, PointerPhase::Up, stageToWindow(stage));
}

NodeRef Display::hitAt(QPointF stage) const {
    QQuickItem* root = impl_->window.stage();
    return NodeAccess::ref(const_cast<Display*>(this), topmostAt(root, root->mapToScene(stage)));
}

void Display::leaveWindow() {
    sendPointer(&impl_->window, PointerSource::Mouse, PointerPhase::Leave, {});
}

void Display::cancelTouch() {
    sendPointer(&impl_->window, PointerSource::Touch, PointerPhase::Cancel, {});
}

void Display::pressEscape() {
    QKeyEvent e(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(&impl_->window, &e);
}

void Display::pressTab() {
    QKeyEvent e(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
    QCoreApplication::sendEvent(&impl_->window, &e);
}

}  // namespace platform
