#include <QApplication>
#include <memory>

#include "app/Fonts.h"
#include "app/MessageBoxes.h"
#include "app/Program.h"
#include "app/ProgramWindows.h"
#include "print/PrinterCanvas.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    // The name, not the display name: Qt would append a display name to every caption.
    QApplication::setApplicationName(ApplicationTitle);
    QGuiApplication::setDesktopFileName("io.github.hobtools.HobCalculator");
    installFontSubstitutes();

    Program program;
    program.printer = std::make_unique<print::PrinterCanvas>();
    ProgramWindows windows(program);
    QObject::connect(&windows.form1, &TForm1::programEnded, &application, &QApplication::quit);

    windows.form1.showWindow();
    return application.exec();
}
