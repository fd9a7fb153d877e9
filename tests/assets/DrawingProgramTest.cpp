/*
 * Checks drawings on their way from the registry through rendering to a file on disk. Lookups by
 * name are tested against known sizes, while the general rules loop over the whole registry, so a
 * newly registered drawing is covered without a change here. Rendering is judged by its pixels:
 * some must be dark, the border must be white, and a dense render must differ from an enlarged
 * one. The last tests write into a folder and expect either exactly one file or an exception.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QSet>
#include <QTemporaryDir>
#include <stdexcept>

#include "drawassets/AssetWriter.h"
#include "drawings/Drawing.h"
#include "drawings/Rendering.h"

using drawings::Drawing;

namespace {

// Reads the scan lines as one byte per pixel, so the picture must be Format_Grayscale8. Stopping
// at the width leaves out any padding at the end of a line.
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
    // Levels from 250 up pass as white, which leaves room for a faint trace of smoothing at the
    // border.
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
        // Addresses are compared: both lookups must lead to the same registry entry, not to equal
        // copies.
        EXPECT_EQ(&drawings::registeredDrawing(drawing->name), drawing);
    }
    // An unknown name gives null from one lookup and an exception from the other, so only the
    // first suits a name that may be missing.
    EXPECT_EQ(drawings::findDrawing(QStringLiteral("no such drawing")), nullptr);
    EXPECT_THROW(drawings::registeredDrawing(QStringLiteral("no such drawing")), std::out_of_range);
}

// Drawings are looked up by name, so two sharing one could not be told apart.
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

// At twice the density the drawing is drawn anew, twice the pixels each way: not its 1x
// picture enlarged, whose every pixel would come in 2 x 2 blocks of one grey.
TEST(DrawingRendering, AtTwiceTheDensityADrawingIsDrawnAnewWithTwiceThePixels) {
    const Drawing& drawing = *drawings::findDrawing(QStringLiteral("hob"));
    const QImage dense = drawings::renderDrawing(drawing, 2);
    // The hob's 500 x 220 becomes 1000 x 440 pixels, and the ratio of 2 keeps its logical size.
    EXPECT_EQ(dense.size(), drawing.size * 2);
    EXPECT_EQ(dense.devicePixelRatio(), 2);
    EXPECT_EQ(dense.format(), QImage::Format_Grayscale8);
    // By default scaled() repeats the nearest pixel without smoothing, which gives the plain
    // enlargement to compare with.
    const QImage enlarged = drawings::renderDrawing(drawing).scaled(dense.size());
    int unlike = 0;
    for (int y = 0; y < dense.height(); ++y) {
        for (int x = 0; x < dense.width(); ++x) unlike += dense.pixel(x, y) != enlarged.pixel(x, y);
    }
    // An enlarged picture would give 0 here; 1000 is about 0.2% of the 440,000 pixels.
    EXPECT_GT(unlike, 1000);
}

TEST(DrawingProgram, WritesTheReferenceRenderIntoTheFolder) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const Drawing& drawing = *drawings::findDrawing(QStringLiteral("profile-axial"));
    writeDrawingFiles(drawing, QDir(folder.path()));
    // The full listing is compared, so a stray second file would fail as well.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files),
              QStringList{QStringLiteral("profile-axial.jpg")});
}

TEST(DrawingProgram, AFolderThatCannotBeWrittenThrows) {
    const Drawing& drawing = drawings::registeredDrawings().front();
    // The failure lies in the folder, so any drawing will do, and the first is taken.
    EXPECT_THROW(writeDrawingFiles(drawing, QDir(QStringLiteral("/nonexistent/folder"))),
                 std::runtime_error);
}
