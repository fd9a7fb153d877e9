// Writes the pictures of a design walked through the windows in a language, to look at by
// eye: each window as grabbed (PNG, at the device pixel ratio the run has: QT_SCALE_FACTOR=2
// for 2x) and the report's seven sheets as one PDF.
// Usage: write_pictures ru|en FOLDER
#include <QApplication>
#include <QDir>
#include <cstdio>
#include <memory>

#include "app/ProgramWindows.h"
#include "design/design.h"
#include "sheets/DesignReport.h"
#include "support/ProgramTexts.h"
#include "support/RecordingCanvas.h"
#include "window/Program.h"
#include "wording/Catalogue.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: write_pictures ru|en FOLDER\n");
        return 2;
    }
    const std::optional<wording::Language> language = wording::languageOfCode(argv[1]);
    if (!language) return 2;
    wording::useLanguage(*language);
    const QDir folder(QString::fromLocal8Bit(argv[2]));
    QDir().mkpath(folder.path());

    Program program;
    program.printer = std::make_unique<print::RecordingCanvas>();
    ProgramWindows windows(program);
    walkDesign(program, windows, KeptDesigns[1]);
    windows.form9.openFrom(windows.form5);
    const qreal ratio = application.devicePixelRatio();
    for (QWidget* window : std::initializer_list<QWidget*>{
             &windows.form1, &windows.form2, &windows.form3, &windows.form4, &windows.form5,
             &windows.form6, &windows.form7, &windows.form8, &windows.form9}) {
        window->show();
        QApplication::processEvents();
        const QString name = QStringLiteral("%1-%2-%3x.png")
                                 .arg(QString::fromLatin1(argv[1]),
                                      QString::fromLatin1(window->metaObject()->className()))
                                 .arg(ratio);
        window->grab().save(folder.filePath(name));
    }
    design::HobDesign& record = program.design;
    const design::ToleranceList tolerances =
        design::CalculateLaterSteps(record, program.roughness, program.tolerances);
    writeDesignReport(folder.filePath(QStringLiteral("%1-report.pdf").arg(QString::fromLatin1(argv[1]))),
                      program.printCursor, record, program.roughness, tolerances,
                      generateWheels(record));
    return 0;
}
