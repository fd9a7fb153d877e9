/*
 * Draws small documents on the recording canvas and compares what it kept with what was asked of
 * it. The log holds a line for each operation and grows across documents, while the texts and
 * drawings belong to the document last begun. Most tests draw the same short sheet first, so their
 * expected counts and positions follow from its calls.
 */
#include <gtest/gtest.h>

#include "support/RecordingCanvas.h"

namespace {

// A drawing whose painter does nothing, enough here because the tests look at a drawing's name and
// target rectangle.
drawings::Drawing blank(const char* name, QSize size) {
    return {QString::fromLatin1(name), size, [](QPainter&) {}};
}

// A sheet in small: heading, drawing, rows, with a font change between.
void drawSmallSheet(print::RecordingCanvas& canvas) {
    canvas.beginDoc();
    canvas.setFont(print::HeadingFace, 12, true);
    canvas.textOut(200, 100, QStringLiteral("Основные размеры"));
    canvas.paintDrawing(QRect(130, 200, 500, 220), blank("hob", {500, 220}));
    canvas.setFont(print::RowFace, 12, false);
    canvas.textOut(120, 600, QStringLiteral("1. Число зубьев"));
    canvas.textOut(700, 600, QStringLiteral("12"));
    canvas.endDoc();
}

TEST(RecordingCanvas, LogsEveryOperationInOrder) {
    print::RecordingCanvas canvas;
    drawSmallSheet(canvas);
    // The log gives a drawing by its corners, not its size: 130 + 500 = 630 and 200 + 220 = 420.
    const QStringList expected{
        "begin",
        "font MS Sans Serif 12 bold",
        "text 200 100 Основные размеры",
        "drawing hob -> (130, 200)-(630, 420)",
        "font Courier New 12 regular",
        "text 120 600 1. Число зубьев",
        "text 700 600 12",
        "end",
    };
    EXPECT_EQ(canvas.log, expected);
}

TEST(RecordingCanvas, EachTextKeepsTheFontInForce) {
    print::RecordingCanvas canvas;
    drawSmallSheet(canvas);
    ASSERT_EQ(canvas.texts.size(), 3u);
    EXPECT_EQ(canvas.texts[0].face, print::HeadingFace);
    EXPECT_TRUE(canvas.texts[0].bold);
    // Both texts of the row share one font call, so the font has to hold beyond the first text
    // after it.
    for (int i : {1, 2}) {
        EXPECT_EQ(canvas.texts[i].face, print::RowFace);
        EXPECT_EQ(canvas.texts[i].points, 12);
        EXPECT_FALSE(canvas.texts[i].bold);
    }
    EXPECT_EQ(canvas.textLines(),
              QStringList({"200 100 Основные размеры", "120 600 1. Число зубьев", "700 600 12"}));
}

TEST(RecordingCanvas, RecordsDrawingsByNameAtTheirRectangles) {
    print::RecordingCanvas canvas;
    drawSmallSheet(canvas);
    canvas.paintDrawing(QRect(300, 870, 245, 208), blank("profile-axial", {245, 208}));
    ASSERT_EQ(canvas.drawings.size(), 2u);
    EXPECT_EQ(canvas.drawings[0].target, QRect(130, 200, 500, 220));
    EXPECT_EQ(canvas.drawings[0].name, QStringLiteral("hob"));
    EXPECT_EQ(canvas.drawings[1].target, QRect(300, 870, 245, 208));
    EXPECT_EQ(canvas.drawings[1].name, QStringLiteral("profile-axial"));
}

TEST(RecordingCanvas, ANewDocumentKeepsOnlyItsOwnDrawingButTheWholeLog) {
    print::RecordingCanvas canvas;
    drawSmallSheet(canvas);
    canvas.beginDoc();
    canvas.textOut(10, 20, QStringLiteral("второй"));
    EXPECT_EQ(canvas.textLines(), QStringList{"10 20 второй"});
    EXPECT_TRUE(canvas.drawings.empty());
    // The font stays in force from one document to the next.
    EXPECT_EQ(canvas.texts[0].face, print::RowFace);
    EXPECT_EQ(canvas.begun, 2);
    EXPECT_EQ(canvas.ended, 1);
    // The sheet logs eight operations, and the new begin and its text make ten. The second
    // document is left open, hence two begun and one ended.
    EXPECT_EQ(canvas.log.size(), 10);
    EXPECT_EQ(canvas.log.back(), "text 10 20 второй");
}

}  // namespace
