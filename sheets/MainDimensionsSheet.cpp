/*
 * Prints the main dimensions on one page: heading, drawing, then the table of rows, all at fixed
 * page coordinates.
 */
#include "sheets/MainDimensionsSheet.h"

#include "sheets/MainDimensionRows.h"

void printMainDimensionsSheet(print::Canvas& canvas, print::PrintCursor& cursor,
                              const design::HobDesign& d, const drawings::Drawing& drawing) {
    print::SheetWriter sheet(canvas, cursor);
    canvas.beginDoc();
    sheet.heading(200, 100, MainDimensionsSheetTitle.text());
    canvas.paintDrawing(QRect(QPoint(130, 200), drawing.size), drawing);

    sheet.placeRows(600);
    // The gamma of the lead angle row's symbol, before the row itself.
    canvas.setFont(print::GreekFace, 18, false);
    // The lead angle is the fifth row, at 600 + 4 * 30 = 720; a change to the row order or origin
    // must move this too.
    canvas.textOut(485, 705, QStringLiteral("γ"));

    sheet.rowFont();
    sheet.rows(sheetRows(MainDimensionRows, d));
    canvas.endDoc();
}
