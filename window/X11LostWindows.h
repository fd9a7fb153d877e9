#pragma once

class QApplication;

// On X11 a window of the program that another client destroys is closed as by its close
// box (window/LostWindows.h); elsewhere nothing happens.
void closeWindowsLostOnX11(QApplication& application);
