#pragma once
// Makes real Qt mouse and touch events and sends them to a window, as a finger or a mouse would.

#include "platform/input_event.h"

#include <QPointF>
#include <QWindow>

namespace platform {

enum class PointerPhase { Down, Move, Up };

void sendPointer(QWindow* window, PointerSource source, PointerPhase phase, QPointF windowPos);

}  // namespace platform
