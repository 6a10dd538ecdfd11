#pragma once
// Where the keyboard goes. It follows the focus, and a field takes the focus only while it is on screen:
// standing on the stage, shown, and within the stage's area. So a field of a screen behind (which stands
// beside the stage), one set aside, and one that waits unseen to be placed never take it, whatever
// happens to them.

class QQuickItem;

namespace platform {

class StageWindow;

// Whether `item` stands on the window's stage, shown all the way up, with its box within the stage.
bool onScreen(const StageWindow& window, const QQuickItem* item);
// Gives `item` the focus, if it is on screen.
void focusOnScreen(QQuickItem* item);
// Takes the focus from a field that is no longer on screen; true if it did.
bool dropFocusOffScreen(StageWindow& window);

}  // namespace platform
