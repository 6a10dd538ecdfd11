#pragma once
// Makes real Qt mouse and touch events and sends them to a window, as a finger or a mouse would.

#include "platform/input_event.h"

#include <QPointF>
#include <QWindow>

namespace platform {

// Leave: the mouse goes off the window (a finger cannot).
enum class PointerPhase { Down, Move, Up, Leave };

void sendPointer(QWindow* window, PointerSource source, PointerPhase phase, QPointF windowPos);

}  // namespace platform
