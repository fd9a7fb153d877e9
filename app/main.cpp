#include <QApplication>
#include <exception>
#include <iostream>
#include <memory>

#include "app/CommandLine.h"
#include "app/LanguageChoice.h"
#include "app/ProgramWindows.h"
#include "app/StartUp.h"
#include "print/PrinterCanvas.h"
#include "print/ProgramTitle.h"
#include "window/FontConfigurationLoad.h"
#include "window/MessageBoxes.h"
#include "window/Program.h"
#include "window/ProgramIcon.h"
#include "window/X11Colormaps.h"
#include "window/X11LostWindows.h"

int main(int argc, char** argv) {
    const LanguageOption language = takeLanguageOption(argc, argv);
    if (!language.refusal.empty()) {
        std::cerr << language.refusal << '\n';
        return ExitRefused;
    }
    if (isCommandLine(argc, argv)) {
        // A script's output does not follow the language chosen in the windows.
        wording::useLanguage(language.language.value_or(wording::Language::Russian));
        return commandLineMain(argc, argv);
    }
    const char* designFile = designFileArgument(argc, argv);
    FontConfigurationLoad fontConfiguration;
    QApplication application(argc, argv);
    wording::useLanguage(language.language.value_or(savedLanguage()));
    // The name, not the display name: Qt would append a display name to every caption.
    QApplication::setApplicationName(print::ProgramTitle);
    QGuiApplication::setDesktopFileName("io.github.hobtools.HobCalculator");
    QGuiApplication::setWindowIcon(programIcon());
    useDefaultColormapOnX11(application);
    closeWindowsLostOnX11(application);

    Program program;
    program.printer = std::make_unique<print::PrinterCanvas>();
    // The main menu is shown first and the other windows are made behind it. A window that
    // cannot be built (a damaged drawing) is a start-up error the user sees, not a crash.
    fontConfiguration.wait();  // the main menu asks for the program's first font
    TForm1 menu(program);
    bool ended = false;
    QObject::connect(&menu, &TForm1::programEnded, &application, [&ended] {
        ended = true;
        QApplication::quit();
    });
    std::unique_ptr<ProgramWindows> windows;
    try {
        windows = startBehindMainMenu(program, menu);
    } catch (const std::exception& error) {
        showError(QString::fromUtf8(error.what()));
        return 1;
    }
    // Closed before the program's own loop ran, the menu has nobody left to end it.
    if (ended) return 0;
    // As the user would open it; a file refused says why, over an empty design.
    if (designFile != nullptr) windows->document.open(QString::fromLocal8Bit(designFile));
    return application.exec();
}
