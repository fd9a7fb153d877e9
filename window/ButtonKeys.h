#pragma once

class QKeyEvent;
class QWidget;

// The keyboard's way through a window: Enter (and the keypad's Enter) presses the focused
// button as Space does, and the focus mark shows from the window's first showing, not only
// after the first Tab.

// Presses the button that has the focus in `window` when `key` is Enter; true when it did.
// A field that gives Enter a meaning of its own takes the key before it gets here.
bool pressFocusedButton(QWidget& window, const QKeyEvent& key);

// From now on, every time the window is shown, it draws the focused control's mark as
// after a Tab.
void showFocusMarkWhenShown(QWidget& window);
