// drawassets <output folder> [drawing name...]
// Draws the named drawings, or all of them, into the folder.
#include <QDir>
#include <QGuiApplication>
#include <cstdio>
#include <exception>

#include "drawassets/AssetWriter.h"
#include "drawings/Drawing.h"

namespace {

// Status 2 marks a wrong command line; a folder or drawing that cannot be written gives 1.
int usage() {
    std::fprintf(stderr, "usage: drawassets <output folder> [drawing name...]\ndrawings:");
    for (const drawings::Drawing& drawing : drawings::registeredDrawings()) {
        std::fprintf(stderr, " %s", qPrintable(drawing.name));
    }
    std::fprintf(stderr, "\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication application(argc, argv);  // fonts for the lettering
    // Qt has already taken its own options out of these arguments; mid(1) drops the program's
    // name.
    const QStringList arguments = application.arguments().mid(1);
    if (arguments.isEmpty()) return usage();

    const QDir folder(arguments.first());
    if (!folder.exists() && !QDir().mkpath(folder.path())) {
        std::fprintf(stderr, "cannot create %s\n", qPrintable(folder.path()));
        return 1;
    }
    std::vector<const drawings::Drawing*> chosen;
    // All names are looked up before anything is drawn, so an unknown one ends the run with no
    // drawing written.
    for (const QString& name : arguments.mid(1)) {
        const drawings::Drawing* drawing = drawings::findDrawing(name);
        if (!drawing) {
            std::fprintf(stderr, "no drawing named %s\n", qPrintable(name));
            return usage();
        }
        chosen.push_back(drawing);
    }
    if (chosen.empty()) {
        // The loop binds references, since the pointers kept must point at the registered drawings
        // and not at copies local to the loop.
        for (const drawings::Drawing& drawing : drawings::registeredDrawings()) {
            chosen.push_back(&drawing);
        }
    }
    try {
        for (const drawings::Drawing* drawing : chosen) {
            writeDrawingFiles(*drawing, folder);
            // A name is printed only once its file is written, so after a failure the output lists
            // what was finished.
            std::printf("%s\n", qPrintable(drawing->name));
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "drawassets: %s\n", error.what());
        return 1;
    }
    return 0;
}
