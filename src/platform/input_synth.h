#pragma once
// Makes real Qt mouse and touch events and sends them to a window, as a finger or a mouse would.

#include "platform/input_event.h"

#include <QPointF>
#include <QWindow>

namespace platform {

// Leave: the mouse goes off the window (a finger cannot). Cancel: the system takes a finger's touch
// away (a mouse has none).
enum class PointerPhase { Down, Move, Up, Leave, Cancel };

void sendPointer(QWindow* window, PointerSource source, PointerPhase phase, QPointF windowPos);

}  // namespace platform
