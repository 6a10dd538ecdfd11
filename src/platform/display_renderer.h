#pragma once
// Which renderer draws the scene: a shared type of the assets can be drawn one way without a GPU and
// another way with one.

namespace platform {

// Whether the scene will be drawn without a GPU: asked for in code or, before any window exists, only
// in the environment.
bool drawnBySoftware();

}  // namespace platform
