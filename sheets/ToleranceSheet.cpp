/*
 * Prints the tolerance table on one page, pairing the wording of each parameter with a value text
 * the caller has already prepared. Nothing is formatted or looked up in the design here.
 */
#include "sheets/ToleranceSheet.h"

#include <QCoreApplication>

#include "print/SheetWriter.h"
#include "wording/ToleranceWords.h"

namespace {

constexpr int LabelX = 90;
constexpr int ValueX = 860;

}  // namespace

void printToleranceSheet(print::Canvas& canvas, print::PrintCursor& cursor,
                         const ListedValues& listed) {
    print::SheetWriter sheet(canvas, cursor);
    canvas.beginDoc();
    sheet.heading(150, 100, ToleranceSheetTitle.text() + u' ');
    sheet.heading(150, 150, QCoreApplication::translate("Sheets", "                    по ГОСТ 9324-80    (мкм)"));

    sheet.placeRows(200);
    sheet.rowFont();
    for (std::size_t i = 0; i < std::size(design::ToleranceParameters); ++i) {
        const int k = static_cast<int>(i);
        sheet.text(k, LabelX,
                   wording::toleranceWords(wording::textsOf(design::ToleranceParameters[i]).printed));
        // Values are matched by position alone: listed must follow the order of
        // ToleranceParameters, as parameterValues does.
        sheet.text(k, ValueX, listed[i]);
    }
    canvas.endDoc();
}
