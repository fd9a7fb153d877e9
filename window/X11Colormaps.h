#pragma once

class QApplication;

// On X11 every top-level window of the program gets the screen's default colormap.
// Qt gives each X11 window a colormap of its own, and an X server without a compositor
// then keeps a window black that exactly covers another window of the program (as the
// step windows, of one size and place, do), although the window was painted.
void useDefaultColormapOnX11(QApplication& application);
