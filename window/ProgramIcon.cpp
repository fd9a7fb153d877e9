#include "window/ProgramIcon.h"

#include <QImageReader>
#include <QPixmap>
#include <QString>

// The bitmaps are a resource of this static library; nothing else refers to them.
static void loadIconResource() {
    Q_INIT_RESOURCE(icons);
}

QIcon programIcon() {
    loadIconResource();
    QIcon icon;
    for (const int size : {16, 24, 32, 48, 64, 128, 256}) {
        // Read as PNG by Qt's own reader: left to guess, Qt would load and ask every image
        // format plugin first, about 400 kB of libraries before the first window.
        QImageReader reader(
            QStringLiteral(":/icons/%1x%1/io.github.hobtools.HobCalculator.png").arg(size), "png");
        reader.setAutoDetectImageFormat(false);
        icon.addPixmap(QPixmap::fromImage(reader.read()));
    }
    return icon;
}
