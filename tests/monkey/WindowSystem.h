#pragma once

class ProgramWindow;
class QWidget;
struct Program;

// Lets the window system catch up with the program: processes events until the
// window system's active window is the program's (or gives up after a bounded
// number of passes; the checks then tell).
void settle(Program& program);

// The user waits until the window system has made `window` active (a modal box that
// came up) before answering it.
void awaitActivation(QWidget& window);

// The user clicks a window of the program that is not the active one: the window
// system activates it.
void activateByClick(Program& program, ProgramWindow& window);
