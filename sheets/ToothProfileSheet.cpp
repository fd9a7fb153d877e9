#include "sheets/ToothProfileSheet.h"

#include <QCoreApplication>

#include "sheets/ToothProfileRows.h"
#include "wording/Language.h"

namespace {

// The axial rows lie on the grid of the whole sheet, below the axial drawing.
constexpr int FirstAxialRow = 22;

}  // namespace

void printToothProfileSheet(print::Canvas& canvas, print::PrintCursor& cursor,
                            const design::HobDesign& d, const drawings::Drawing& normalDrawing,
                            const drawings::Drawing& axialDrawing) {
    const bool russianLabels = wording::currentLanguage() == wording::Language::Russian;
    print::SheetWriter sheet(canvas, cursor);
    canvas.beginDoc();
    sheet.heading(140, 100, QCoreApplication::translate("Sheets", "Размеры профиля зубьев в нормальном сечении"));
    canvas.paintDrawing(QRect(QPoint(300, 200), normalDrawing.size), normalDrawing);

    sheet.placeRows(550);
    sheet.rowFont();
    sheet.rows(sheetRows(NormalSectionRows, d));
    // The rho of the two radii, in the blanks before "ao" and "fo" of the Russian labels;
    // the labels of another language carry their symbols.
    if (russianLabels) {
        canvas.setFont(print::GreekFace, 14, false);
        canvas.textOut(489, 663, QStringLiteral("ρ"));
        canvas.textOut(477, 693, QStringLiteral("ρ"));
    }

    sheet.heading(170, 800, QCoreApplication::translate("Sheets", "Размеры профиля зубьев в осевом сечении"));
    sheet.rowFont();
    canvas.paintDrawing(QRect(QPoint(300, 870), axialDrawing.size), axialDrawing);
    // The row font is set once more after the drawing, as the sheet has always done.
    sheet.rowFont();
    sheet.rows(sheetRows(AxialSectionRows, d), FirstAxialRow);
    // The alpha of the two flank angles, in the blanks before "xRo" and "xLo".
    if (russianLabels) {
        canvas.setFont(print::GreekFace, 14, false);
        canvas.textOut(477, 1233, QStringLiteral("α"));
        canvas.textOut(465, 1263, QStringLiteral("α"));
    }
    canvas.endDoc();
}
