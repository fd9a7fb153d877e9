#include <gtest/gtest.h>

#include <QDir>
#include <QSet>
#include <QTemporaryDir>

#include "drawassets/AssetWriter.h"
#include "drawings/Drawing.h"
#include "drawings/Rendering.h"

using drawings::Drawing;

namespace {

bool darkPixelIn(const QImage& grey) {
    for (int y = 0; y < grey.height(); ++y) {
        const uchar* line = grey.constScanLine(y);
        for (int x = 0; x < grey.width(); ++x) {
            if (line[x] < 128) return true;
        }
    }
    return false;
}

// The outermost pixels are white: nothing of the drawing runs off its edge.
bool whiteFrame(const QImage& grey) {
    const int w = grey.width();
    const int h = grey.height();
    for (int x = 0; x < w; ++x) {
        if (qGray(grey.pixel(x, 0)) < 250 || qGray(grey.pixel(x, h - 1)) < 250) return false;
    }
    for (int y = 0; y < h; ++y) {
        if (qGray(grey.pixel(0, y)) < 250 || qGray(grey.pixel(w - 1, y)) < 250) return false;
    }
    return true;
}

}  // namespace

TEST(DrawingRegistry, HoldsTheDrawingsOfTheMainDimensionsAndToothProfileWindows) {
    struct Expected {
        const char* name;
        QSize size;
    };
    for (const Expected& e : {Expected{"hob", {500, 220}}, Expected{"profile-normal", {245, 208}},
                              Expected{"profile-axial", {245, 208}}}) {
        SCOPED_TRACE(e.name);
        const Drawing* drawing = drawings::findDrawing(QString::fromLatin1(e.name));
        ASSERT_NE(drawing, nullptr);
        EXPECT_EQ(drawing->size, e.size);
        EXPECT_TRUE(drawing->printTwin);  // the sheets print all three
    }
    EXPECT_EQ(drawings::findDrawing(QStringLiteral("no such drawing")), nullptr);
}

TEST(DrawingRegistry, NamesAreUnique) {
    QSet<QString> names;
    for (const Drawing& drawing : drawings::registeredDrawings()) {
        EXPECT_FALSE(names.contains(drawing.name)) << drawing.name.toStdString();
        names.insert(drawing.name);
    }
}

TEST(DrawingRendering, EveryDrawingFillsItsSizeInGreyWithoutRunningOffTheEdge) {
    for (const Drawing& drawing : drawings::registeredDrawings()) {
        SCOPED_TRACE(drawing.name.toStdString());
        const QImage grey = drawings::renderDrawing(drawing);
        EXPECT_EQ(grey.size(), drawing.size);
        EXPECT_EQ(grey.format(), QImage::Format_Grayscale8);
        EXPECT_TRUE(darkPixelIn(grey));
        EXPECT_TRUE(whiteFrame(grey));
    }
}

TEST(PrintBitmap, ThresholdsTheGreyIntoBlackAndWhite) {
    QImage grey(4, 1, QImage::Format_Grayscale8);
    const uchar levels[] = {0, drawings::PrintThreshold - 1, drawings::PrintThreshold, 255};
    for (int x = 0; x < 4; ++x) grey.scanLine(0)[x] = levels[x];

    const QImage mono = drawings::printBitmap(grey);
    EXPECT_EQ(mono.format(), QImage::Format_Mono);
    EXPECT_EQ(mono.colorTable(), (QList<QRgb>{qRgb(0, 0, 0), qRgb(255, 255, 255)}));
    EXPECT_EQ(mono.pixelIndex(0, 0), 0);
    EXPECT_EQ(mono.pixelIndex(1, 0), 0);
    EXPECT_EQ(mono.pixelIndex(2, 0), 1);
    EXPECT_EQ(mono.pixelIndex(3, 0), 1);
}

TEST(DrawingProgram, WritesTheJpegAndThePrintTwinIntoTheFolder) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const Drawing& drawing = *drawings::findDrawing(QStringLiteral("profile-axial"));
    writeDrawingFiles(drawing, QDir(folder.path()));
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files),
              (QStringList{QStringLiteral("profile-axial-print.png"),
                           QStringLiteral("profile-axial.jpg")}));
}

TEST(DrawingProgram, ADrawingWithoutPrintTwinWritesOnlyItsJpeg) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const Drawing screenOnly{QStringLiteral("screen-only"), {20, 10}, false, [](QPainter&) {}};
    writeDrawingFiles(screenOnly, QDir(folder.path()));
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files),
              QStringList{QStringLiteral("screen-only.jpg")});
}

TEST(DrawingProgram, AFolderThatCannotBeWrittenThrows) {
    const Drawing& drawing = drawings::registeredDrawings().front();
    EXPECT_THROW(writeDrawingFiles(drawing, QDir(QStringLiteral("/nonexistent/folder"))),
                 std::runtime_error);
}
