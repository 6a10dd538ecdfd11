#pragma once
// Pointer events as routed by the display. An event starts at a node and bubbles up through its ancestors
// to the stage, then reaches the display's own listeners; any listener may stop it.

#include "platform/display_node.h"

#include <QPointF>
#include <QString>

namespace platform {

enum class PointerKind {
    Press,      // the finger went down; starts at the item under it
    Release,    // the finger came up; starts at the item under it (a node being dragged aside) and
                // passes over the items there that the press did not begin on: only onReleaseOver
                // hears it on those, so a control acts only on a release whose press began on it
    Click,      // press and release on the same item, with no drag in between
    DragStart,  // the pressed finger moved past the drag threshold; starts at the pressed item
    DragMove,   // the finger moved during a drag; starts at the pressed item
    Drop,       // release after a drag; starts at the item under the finger, the dragged node aside
    Leave,      // the mouse left the window, or moved out of it while pressed; reaches only the display's
                // own listeners
    Cancel,     // the system took the touch away (as for its own gestures): every gesture ends and acts
                // on nothing; starts at the pressed item
};

enum class PointerSource { Mouse, Touch };

struct PointerEvent {
    PointerKind kind = PointerKind::Press;
    // The item the event is for, and its instance name; both empty over bare stage. For a release, the
    // first item on the way up from the finger that holds the item pressed: empty when the press began
    // on bare stage or on none of them.
    NodeRef target;
    QString name;
    // A release: the item under the finger, which `target` may lie above.
    NodeRef over;
    // A release passing over an item that the press did not begin on.
    bool passing = false;
    // The item the finger went down on (for every kind).
    NodeRef pressed;
    // Where the pointer is, in stage units.
    QPointF stage;
    bool stopped = false;
    // Stops the bubbling: no listener further up hears this event.
    void stop() { stopped = true; }
};

}  // namespace platform
