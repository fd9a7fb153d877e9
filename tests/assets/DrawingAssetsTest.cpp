#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <cstdlib>

#include "drawings/Drawing.h"
#include "drawings/Rendering.h"
#include "ui/common/Pictures.h"

using drawings::Drawing;

namespace {

const QList<QRgb> BlackWhite{qRgb(0, 0, 0), qRgb(255, 255, 255)};

QString resource(const QString& file) {
    return QStringLiteral(":/drawings/") + file;
}

// Mean difference of two grey pictures of one size, in grey levels.
double meanDifference(const QImage& a, const QImage& b) {
    double sum = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            sum += std::abs(qGray(a.pixel(x, y)) - qGray(b.pixel(x, y)));
        }
    }
    return sum / (a.width() * a.height());
}

}  // namespace

TEST(DrawingAssets, EveryJpegDecodesThroughLibjpegToItsSizeInGrey) {
    for (const Drawing& drawing : drawings::registeredDrawings()) {
        SCOPED_TRACE(drawing.name.toStdString());
        const QImage picture = loadDrawing(resource(drawings::screenFileName(drawing)));
        EXPECT_EQ(picture.size(), drawing.size);
        EXPECT_EQ(picture.format(), QImage::Format_Grayscale8);
    }
}

TEST(DrawingAssets, EveryPrintTwinIsOneBitBlackAndWhiteOfItsDrawingsSize) {
    for (const Drawing& drawing : drawings::registeredDrawings()) {
        if (!drawing.printTwin) continue;
        SCOPED_TRACE(drawing.name.toStdString());
        const QString path = resource(drawings::printFileName(drawing));
        const QImage file(path);  // as stored, before any conversion
        EXPECT_EQ(file.format(), QImage::Format_Mono);
        EXPECT_EQ(file.colorTable(), BlackWhite);
        EXPECT_EQ(file.size(), drawing.size);

        const QImage bitmap = loadPrintBitmap(path);
        EXPECT_EQ(bitmap.format(), QImage::Format_Mono);
        EXPECT_EQ(bitmap.colorTable(), BlackWhite);
        EXPECT_EQ(bitmap.size(), drawing.size);
    }
}

// A drawing changed in code but not drawn again leaves a stale file behind.
TEST(DrawingAssets, TheFilesShowWhatTheDrawingProgramDrawsNow) {
    for (const Drawing& drawing : drawings::registeredDrawings()) {
        SCOPED_TRACE(drawing.name.toStdString());
        const QImage fresh = drawings::renderDrawing(drawing);
        const QImage stored = loadDrawing(resource(drawings::screenFileName(drawing)));
        EXPECT_LT(meanDifference(fresh, stored), 2.0);
        if (drawing.printTwin) {
            const QImage print = loadPrintBitmap(resource(drawings::printFileName(drawing)));
            EXPECT_LT(meanDifference(drawings::printBitmap(fresh), print), 4.0);
        }
    }
}

TEST(DrawingAssets, TheResourcesHoldOnlyFilesOfRegisteredDrawings) {
    QStringList expected;
    for (const Drawing& drawing : drawings::registeredDrawings()) {
        expected << drawings::screenFileName(drawing);
        if (drawing.printTwin) expected << drawings::printFileName(drawing);
    }
    expected.sort();
    const QDir root(QStringLiteral(":/drawings"));
    QStringList stored;
    QDirIterator files(root.path(), QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) stored << root.relativeFilePath(files.next());
    stored.sort();
    EXPECT_EQ(stored, expected);
}
