/*
 * Writes label and value rows through a sheet writer onto a recording canvas and checks where each
 * text lands. A row's height is the print top plus any shift plus the row number times the line
 * step, so rows must be placed before they are written.
 */
#include <gtest/gtest.h>

#include "print/InputBlock.h"
#include "print/SheetWriter.h"
#include "support/RecordingCanvas.h"

namespace {

// The members are built in this order because the writer is given the canvas and the cursor.
class SheetWriterTest : public testing::Test {
  protected:
    print::RecordingCanvas canvas;
    print::PrintCursor cursor;
    print::SheetWriter sheet{canvas, cursor};
};

TEST_F(SheetWriterTest, PlacesRowsByThePrintCursor) {
    sheet.placeRows(550);
    // Counting starts at row 22: 550 + 22 * 30 = 1210, then 1240.
    sheet.rows(std::vector<print::SheetRow>{{"a", "1"}, {"b", "2"}}, 22);
    EXPECT_EQ(cursor.PrintTop, 550);
    EXPECT_EQ(cursor.LineStep, 30);
    const QStringList expected = {"120 1210 a", "700 1210 1", "120 1240 b", "700 1240 2"};
    EXPECT_EQ(canvas.textLines(), expected);
}

// A block whose rows lie below their grid lines, with its own value column.
TEST_F(SheetWriterTest, ShiftedRowsAndTheirOwnColumn) {
    // The shift of 10 adds to the top: 450 + 10 + 3 * 30 = 550.
    sheet.placeRows(450, 10);
    sheet.rows(std::vector<print::SheetRow>{{"a", "1", 600}}, 3);
    const QStringList expected = {"120 550 a", "600 550 1"};
    EXPECT_EQ(canvas.textLines(), expected);
}

// A mark over the blanks of a label comes between the label and the value.
TEST_F(SheetWriterTest, MarkIsDrawnBetweenLabelAndValue) {
    sheet.placeRows(600);
    sheet.rows(std::vector<print::SheetRow>{{"a", "1"}, {"b", "2", print::ValueX, {500, "mo"}}});
    const QStringList expected = {"120 600 a", "700 600 1", "120 630 b", "500 630 mo", "700 630 2"};
    EXPECT_EQ(canvas.textLines(), expected);
}

TEST_F(SheetWriterTest, InputBlockHeadingThenRowsFromTwoHundred) {
    // The heading's position 230 is independent of the rows, which start at 200 in the label
    // column.
    print::printInputBlock(sheet, std::vector<print::SheetRow>{{"a", "1"}, {"b", "2"}}, 230);
    const QStringList expected = {
        "font MS Sans Serif 12 bold",
        "text 230 100              Исходные данные",
        "font Courier New 12 regular",
        "text 120 200 a",
        "text 700 200 1",
        "text 120 230 b",
        "text 700 230 2",
    };
    EXPECT_EQ(canvas.log, expected);
}

}  // namespace
