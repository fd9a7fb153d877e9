#pragma once

#include <chrono>
#include <functional>
#include <memory>

class TForm1;
struct Program;
struct ProgramWindows;

// How long start-up waits for the main menu's first frame before it builds the other
// windows anyway: a menu that is not exposed (a hidden desktop, a window manager that holds
// it back) must not keep the program from completing.
inline constexpr std::chrono::milliseconds FirstFrameWait{1000};

// Shows the main menu and, once its first frame is painted, runs build, which makes the
// other windows. Until build has returned the program handles no user input: a click, a key
// or a close request that comes early waits in its queue and is then handled by the complete
// program. The wait ends early if the menu is closed meanwhile. What build throws reaches the
// caller, with the main menu on the screen.
void showMainMenuFirst(TForm1& menu, const std::function<void()>& build,
                       std::chrono::milliseconds wait = FirstFrameWait);

// The program's start-up: the main menu shown first, every other window made and wired
// behind it.
std::unique_ptr<ProgramWindows> startBehindMainMenu(Program& program, TForm1& menu);
