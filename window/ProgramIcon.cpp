#include "window/ProgramIcon.h"

#include <QString>

// The bitmaps are a resource of this static library; nothing else refers to them.
static void loadIconResource() {
    Q_INIT_RESOURCE(icons);
}

QIcon programIcon() {
    loadIconResource();
    QIcon icon;
    for (const int size : {16, 24, 32, 48, 64, 128, 256}) {
        icon.addFile(QStringLiteral(":/icons/%1x%1/io.github.hobtools.HobCalculator.png").arg(size),
                     QSize(size, size));
    }
    return icon;
}
