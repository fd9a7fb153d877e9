#include "ui/Unit5/ToothProfileSheet.h"

#include "ui/Unit5/ToothProfileRows.h"

namespace {

// Both drawings are taken from a source larger than their bitmaps; the canvas leaves
// the rest blank.
const QRect DrawingSource(0, 0, 304, 312);

// The axial rows lie on the grid of the whole sheet, below the axial drawing.
constexpr int FirstAxialRow = 22;

}  // namespace

void printToothProfileSheet(print::Canvas& canvas, print::PrintCursor& cursor,
                            const design::HobDesign& d, const QImage& normalDrawing,
                            const QImage& axialDrawing) {
    print::SheetWriter sheet(canvas, cursor);
    canvas.beginDoc();
    sheet.heading(140, 100, QStringLiteral("Размеры профиля зубьев в нормальном сечении"));
    canvas.copyRect(QRect(300, 200, 304, 312), normalDrawing, DrawingSource);

    sheet.placeRows(550);
    sheet.rowFont();
    sheet.rows(sheetRows(NormalSectionRows, d));
    // The rho of the two radii, in the blanks before "ao" and "fo".
    canvas.setFont(print::GreekFace, 14, false);
    canvas.textOut(489, 663, QStringLiteral("ρ"));
    canvas.textOut(477, 693, QStringLiteral("ρ"));

    sheet.heading(170, 800, QStringLiteral("Размеры профиля зубьев в осевом сечении"));
    sheet.rowFont();
    canvas.copyRect(QRect(300, 870, 304, 312), axialDrawing, DrawingSource);
    // The row font is set once more after the drawing, as the sheet has always done.
    sheet.rowFont();
    sheet.rows(sheetRows(AxialSectionRows, d), FirstAxialRow);
    // The alpha of the two flank angles, in the blanks before "xRo" and "xLo".
    canvas.setFont(print::GreekFace, 14, false);
    canvas.textOut(477, 1233, QStringLiteral("α"));
    canvas.textOut(465, 1263, QStringLiteral("α"));
    canvas.endDoc();
}
