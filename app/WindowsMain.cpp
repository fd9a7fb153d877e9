// The windows' library: the program as the desktop starts it, loaded by main() when it is
// started without arguments.
#include <QApplication>
#include <QLocale>
#include <exception>
#include <memory>
#include <type_traits>

#include "app/LanguageChoice.h"
#include "app/ProgramWindows.h"
#include "app/StartUp.h"
#include "app/ToolkitEntries.h"
#include "print/PrinterCanvas.h"
#include "print/ProgramTitle.h"
#include "window/DialogLook.h"
#include "print/FontConfigurationLoad.h"
#include "window/MessageBoxes.h"
#include "window/Program.h"
#include "window/ProgramIcon.h"
#include "window/X11Colormaps.h"
#include "window/X11LostWindows.h"
#include "wording/Catalogue.h"

HOB_TOOLKIT_ENTRY int hobRunWindows(int argc, char** argv, const char* designFile,
                                     const char* languageCode) {
    FontConfigurationLoad fontConfiguration;
    QApplication application(argc, argv);
    const std::optional<wording::Language> asked =
        languageCode != nullptr ? wording::languageOfCode(languageCode) : std::nullopt;
    wording::useLanguage(asked.value_or(savedLanguage()));
    // The name, not the display name: Qt would append a display name to every caption.
    QApplication::setApplicationName(print::ProgramTitle);
    QGuiApplication::setDesktopFileName("io.github.hobtools.HobCalculator");
    QGuiApplication::setWindowIcon(programIcon());
    // The windows' language wherever Qt words something itself (the file types of the file
    // dialog); the windows' numbers have their own texts and keep them.
    QLocale::setDefault(interfaceLocale());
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
static_assert(std::is_same_v<decltype(hobRunWindows), WindowsEntryType>);
