#pragma once

#include <QIcon>

// The hob icon of every window, title bar, task switcher and taskbar: the icon theme's
// bitmaps of 16 to 256 pixels, each drawn for its size.
QIcon programIcon();
