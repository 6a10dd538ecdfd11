#pragma once
// The application's one window and the display tree that C++ drives.
//
// Asset conventions (for whoever draws a QML asset):
// - An asset is a file Name.qml in a registered asset folder; its root is an Item (or any visual type)
//   with a width and height: its box.
// - Named parts set `objectName`; C++ finds them by that name (ids are QML's own business).
// - A tap goes to what is drawn topmost at the finger, and to nothing hidden beneath it. What an unnamed
//   part draws belongs to its nearest named holder: a tap there is that holder's, or nobody's when none
//   is named, and a panel's background so takes taps and does nothing with them. Where nothing is
//   drawn (an empty box, a text's box beyond its letters, a transparent fill) the tap goes on beneath.
// - Text goes in a `property string text` on the root (or on a named part) that the drawing binds to.
//   Text is drawn with the shared `PlainText` (import Rummy.Display), never with markup; editable text
//   with the shared `TextField`.
// - Numbered states: the root declares `property int stateNo: 0` and draws itself from it (states are
//   numbered from 0). Optional: `property int stateCount` (default 1), `property var stateLabels`
//   (an object from label to state number, e.g. ({ idle: 0, pressed: 1 })), `property var stopStates`
//   (state numbers where playing stops), `property bool loops` (play goes from the last state to 0
//   instead of stopping there).
// - Playing advances one state per display frame, and stops on arriving at a stop state or at the last
//   state (unless the asset loops).
// - Optional `property real originX`, `originY`: the origin in the box (default 0, 0, the top-left
//   corner); a node's position places its origin, and it scales and turns about it. A card says
//   `originX: width / 2; originY: height / 2`.
// - Optional `property bool hitSelf`, `hitChildren` (default true). `hitSelf: false` makes what the item
//   and its unnamed parts draw pass taps on, as a glow, a highlight or a dim cover does; its named parts
//   take taps as their own flags say. A control with `hitChildren: false` is hit as one piece, over its
//   whole box, its touch area, while some of its drawing shows; with both false the item and all its
//   parts pass taps on.
// - A box with round corners is the shared `RoundRect` (import Rummy.Display), not a Rectangle: drawn
//   without a GPU, each Rectangle with a radius keeps a picture of its corners, hidden or not.
// - A band round a centre that C++ sweeps (a draining ring) is the shared `Arc` (import Rummy.Display,
//   display_arc.h), set with NodeRef::setSweep: one shape the same with or without a GPU, where a
//   picture seen through a mask would need shaders.
// - Colours set on Rectangle and RoundRect (color, border.color), Text and TextInput (color) and
//   ShapePath (fillColor, strokeColor) take a node's tint; keep colours there rather than in pictures
//   when they must tint.
// - Optional `property bool reusable: true`: a node of the asset that goes is kept and made again for
//   the next node asked in its state (see display_reserve.h). Only for assets whose parts C++ never
//   changes, such as a card.
// - Assets hold no logic and no animations that logic waits for, and take no input themselves: there are
//   no MouseAreas, as C++ routes the pointer.

#include "platform/signal.h"

#include <QColor>
#include <QImage>
#include <QPointF>
#include <QSize>
#include <QSizeF>
#include <QString>
#include <memory>
#include <optional>

#include "platform/clock.h"
#include "platform/display_node.h"
#include "platform/input_event.h"

class QQuickItem;

namespace platform {

class Reserve;

enum class Orientation { Portrait, Landscape };

// The stage is 1080 by 1920 design units in either orientation; it is stretched to fill the window
// exactly (x and y scale on their own), so stage positions and scales hold whatever the window's shape.
// A landscape screen is a node scaled to fill the stage, which the landscape window then unstretches.
inline constexpr double kStageShort = 1080;
inline constexpr double kStageLong = 1920;

struct DragOptions {
    // Where the node is held, from its position; by default where the finger went down, so the node
    // keeps to the finger as it was grabbed.
    std::optional<QPointF> grabOffset{};
    // The node's position stays within these bounds (parent coordinates).
    std::optional<QRectF> bounds{};
};

class Display {
  public:
    explicit Display(Clock& clock);
    ~Display();
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;

    Clock& clock() const;

    // --- the window ---
    void show();
    Orientation orientation() const;
    // Turns the window (on a desktop its shape swaps); the stage keeps its design area.
    void setOrientation(Orientation o);
    QSizeF stageSize() const;
    bool fullScreen() const;
    void setFullScreen(bool on);
    QSize windowSize() const;
    void resize(QSize size);
    // What the window shows now, drawn at once (works off screen with the software renderer).
    QImage grab();
    // A picture of `node` alone, away from the window: at its own size, on an opaque `ground`, as
    // nothing on the screen (a press, a mark, what lies over or under it) shows it. The node goes.
    QImage drawAlone(Node node, const QColor& ground);
    // Draws what changed since the last frame, as the window does on its own under a real clock; under
    // a manual one the window draws only so, or when grabbed.
    void drawFrame();
    // Takes the focus from a field that is no longer on screen, as one of a screen gone behind another:
    // the keys go to no field until one on screen takes the focus.
    void keepFocusOnScreen();
    QPointF stageToWindow(QPointF stage) const;
    QPointF windowToStage(QPointF window) const;

    // Escape or the back key.
    Signal<> back;
    // The Tab key: on a desktop, the screen's own shortcut.
    Signal<> tab;
    // Every pointer event that no node stopped, after its bubbling.
    Signal<PointerEvent&> pointer;

    // --- the tree ---
    // Adds a folder to look for assets in: a resource prefix ("qrc:/assets/") or a directory. Folders
    // are searched in the order they were added.
    void addAssetFolder(const QString& folder);
    // A new node drawn by asset `asset` (Name.qml), named `name`. Throws std::runtime_error if the asset
    // is missing or broken.
    Node create(const QString& asset, const QString& name = {});
    // The same, in numbered state `state` from the start: the parts of the asset's first state are
    // never made, which for an asset that draws each state differently halves the making.
    Node create(const QString& asset, const QString& name, int state);
    // A new empty node, for grouping.
    Node container(const QString& name = {});
    // A new node showing a picture set from C++.
    Node picture(const QString& name = {});
    // The root of the tree: stage units, origin top-left.
    NodeRef stage() const;
    // The first item named `name` anywhere on the stage ("a/b" for b inside a).
    NodeRef find(const QString& name) const;

    // --- dragging ---
    // Makes `node` follow the pointer until the release or stopDrag(). Only while the pointer is down.
    void startDrag(const NodeRef& node, DragOptions options = {});
    void stopDrag();
    // Whether the pointer went past the drag threshold since it went down.
    bool dragging() const;

    // --- test hooks: they send real Qt mouse or touch events to the window ---
    // Presses and releases at the centre of the item named `name`; false if there is none on stage.
    bool tap(const QString& name, PointerSource source = PointerSource::Mouse);
    void press(QPointF stage, PointerSource source = PointerSource::Mouse);
    void move(QPointF stage, PointerSource source = PointerSource::Mouse);
    void release(QPointF stage, PointerSource source = PointerSource::Mouse);
    // The item that a press at `stage` goes to, as the window's routing finds it; empty where nothing
    // drawn there answers.
    NodeRef hitAt(QPointF stage) const;
    // The mouse goes off the window.
    void leaveWindow();
    // The system takes the finger's touch away, as for one of its own gestures.
    void cancelTouch();
    // Sends Escape, or Tab, as a key press.
    void pressEscape();
    void pressTab();

    struct Impl;
    // The holder of items taken off the screen, and that of new items not yet put on it (see the stage
    // window).
    QObject* aside() const;
    QObject* nursery() const;
    // The items of reusable assets kept for their next use (see display_reserve.h).
    Reserve& reserve() const;

  private:
    // Owns a new or kept item, put in the window until it is placed.
    Node born(QQuickItem* item);
    std::unique_ptr<Impl> impl_;
};

}  // namespace platform
