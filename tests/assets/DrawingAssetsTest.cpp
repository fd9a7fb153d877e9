// The reference renders in assets/drawings: one for each drawing, as the drawing program
// draws it now.
#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QImageReader>
#include <cstdlib>

#include "ReferenceRenders.h"
#include "drawings/Rendering.h"

using drawings::Drawing;

namespace {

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

TEST(DrawingAssets, EveryReferenceRenderIsAGreyJpegOfItsDrawingsSize) {
    for (const Drawing& drawing : drawings::registeredDrawings()) {
        SCOPED_TRACE(drawing.name.toStdString());
        QImageReader reader(QStringLiteral(REFERENCE_RENDERS "/") +
                            drawings::screenFileName(drawing));
        EXPECT_EQ(reader.format(), "jpeg");
        const QImage picture = reader.read();
        EXPECT_EQ(picture.size(), drawing.size);
        EXPECT_TRUE(picture.isGrayscale());
    }
}

// A drawing changed in code but not drawn again leaves a stale file behind.
TEST(DrawingAssets, TheFilesShowWhatTheDrawingProgramDrawsNow) {
    for (const Drawing& drawing : drawings::registeredDrawings()) {
        SCOPED_TRACE(drawing.name.toStdString());
        EXPECT_LT(meanDifference(drawings::renderDrawing(drawing), referenceRender(drawing)), 2.0);
    }
}

TEST(DrawingAssets, TheFolderHoldsOnlyRendersOfRegisteredDrawings) {
    QStringList expected;
    for (const Drawing& drawing : drawings::registeredDrawings()) {
        expected << drawings::screenFileName(drawing);
    }
    expected.sort();
    const QDir root(QStringLiteral(REFERENCE_RENDERS));
    QStringList stored;
    QDirIterator files(root.path(), QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) stored << root.relativeFilePath(files.next());
    stored.sort();
    EXPECT_EQ(stored, expected);
}
