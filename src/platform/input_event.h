#pragma once
// Pointer events as routed by the display. An event starts at a node and bubbles up through its ancestors
// to the stage, then reaches the display's own listeners; any listener may stop it.

#include "platform/display_node.h"

#include <QPointF>
#include <QString>

namespace platform {

enum class PointerKind {
    Press,      // the finger went down; starts at the item under it
    Release,    // the finger came up; starts at the item under it (a node being dragged aside),
                // wherever the press began
    Click,      // press and release on the same item, with no drag in between
    DragStart,  // the pressed finger moved past the drag threshold; starts at the pressed item
    DragMove,   // the finger moved during a drag; starts at the pressed item
    Drop,       // release after a drag; starts at the item under the finger, the dragged node aside
    Leave,      // the mouse left the window, or moved out of it while pressed; reaches only the display's
                // own listeners
};

enum class PointerSource { Mouse, Touch };

struct PointerEvent {
    PointerKind kind = PointerKind::Press;
    // The item the event starts at, and its instance name; both empty over bare stage.
    NodeRef target;
    QString name;
    // The item the finger went down on (for every kind).
    NodeRef pressed;
    // Where the pointer is, in stage units.
    QPointF stage;
    bool stopped = false;
    // Stops the bubbling: no listener further up hears this event.
    void stop() { stopped = true; }
};

}  // namespace platform
