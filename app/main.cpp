#include <QApplication>
#include <exception>
#include <memory>
#include <optional>

#include "window/Fonts.h"
#include "window/MessageBoxes.h"
#include "window/Program.h"
#include "app/ProgramWindows.h"
#include "window/X11Colormaps.h"
#include "print/PrinterCanvas.h"
#include "app/CommandLine.h"

int main(int argc, char** argv) {
    if (isCommandLine(argc, argv)) return commandLineMain(argc, argv);
    QApplication application(argc, argv);
    // The name, not the display name: Qt would append a display name to every caption.
    QApplication::setApplicationName(ApplicationTitle);
    QGuiApplication::setDesktopFileName("io.github.hobtools.HobCalculator");
    installFontSubstitutes();
    useDefaultColormapOnX11(application);

    Program program;
    program.printer = std::make_unique<print::PrinterCanvas>();
    // A window that cannot be built (a damaged drawing) is a start-up error the user
    // sees, not a crash.
    std::optional<ProgramWindows> created;
    try {
        created.emplace(program);
    } catch (const std::exception& error) {
        showError(QString::fromUtf8(error.what()));
        return 1;
    }
    ProgramWindows& windows = *created;
    QObject::connect(&windows.form1, &TForm1::programEnded, &application, &QApplication::quit);

    windows.form1.showWindow();
    return application.exec();
}
