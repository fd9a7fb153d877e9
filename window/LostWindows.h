#pragma once

#include <QWidget>

// A window whose native window another client of the window system destroyed (an X client
// calling XDestroyWindow on it, as `xdotool windowclose` does) goes on as if closed by its
// close box: a message box or a modal dialog ends its wait as if closed with its OK, the
// main menu ends the program, and a program window is shown with a new native window the
// next time it is shown.
void closeLostWindow(QWidget& window);

// The program's top-level window whose native window has this id; nullptr when none has.
QWidget* topLevelWindowWithId(WId id);
