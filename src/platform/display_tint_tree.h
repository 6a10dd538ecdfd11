#pragma once
// Tints every colour drawn in a subtree: each coloured property keeps its first value aside, so a new
// tint always starts from the colours the asset was drawn with.

#include <QQuickItem>

#include "platform/display_tint.h"

namespace platform {

void tintTree(QQuickItem* root, const ColorTransform& t);

}  // namespace platform
