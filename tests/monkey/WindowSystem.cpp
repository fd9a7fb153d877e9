#include "WindowSystem.h"

#include <QApplication>

#include "window/Program.h"
#include "window/ProgramWindow.h"

namespace {

// A report of the window system may post further events; two passes take the
// consequences of the last report in.
constexpr int FewestPasses = 2;
constexpr int MostPasses = 20;

}  // namespace

void settle(Program& program) {
    for (int pass = 1; pass <= MostPasses; ++pass) {
        QCoreApplication::processEvents();
        if (pass >= FewestPasses && QApplication::activeWindow() == program.windows.active())
            return;
    }
}

void awaitActivation(QWidget& window) {
    for (int pass = 1; pass <= MostPasses && !window.isActiveWindow(); ++pass)
        QCoreApplication::processEvents();
}

void activateByClick(Program& program, ProgramWindow& window) {
    window.activateWindow();
    settle(program);
}
