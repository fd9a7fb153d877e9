/*
 * Lays out one page for a generated wheel: a heading, then either the message for a wheel that was
 * not made or two drawings above a table with a column for each model. The function opens and
 * closes the document itself, and the early return closes it too. Places are fixed constants that
 * have to fit one another.
 */
#include "sheets/WheelSheet.h"

#include "drawings/WheelDrawings.h"
#include "print/QtText.h"
#include "print/SheetWriter.h"
#include "sheets/WheelRows.h"
#include "wording/CoreWords.h"
#include "wording/Numbers.h"

#include <QCoreApplication>

namespace {

// The drawings a little under their own size, to stand side by side on the page.
const QRect SpacesPlace(20, 160, 520, 366);
// Starts at 550, right of the spaces drawing, which ends at 20 + 520 = 540; the lower of the two
// ends at 160 + 366 = 526, above RowsTop.
const QRect ChartPlace(550, 160, 360, 360);
constexpr int RowsTop = 580;
constexpr int FlatX = 600;
constexpr int ThreadX = 770;

}  // namespace

void printWheelSheet(print::Canvas& canvas, print::PrintCursor& cursor,
                     const design::HobDesign& design, const GeneratedWheels& wheels) {
    print::SheetWriter sheet(canvas, cursor);
    canvas.beginDoc();
    sheet.heading(300, 100, QCoreApplication::translate("Sheets", "Нарезаемое колесо"));
    const QString problem = QString::fromStdString(wording::wheelProblemWords(wheels.unmade()));
    if (!problem.isEmpty()) {
        sheet.placeRows(200);
        sheet.rowFont();
        sheet.text(0, print::LabelX, problem);
        canvas.endDoc();
        return;
    }
    const drawings::Drawing spaces = drawings::wheelSpacesDrawing(design, wheels.thread);
    const drawings::Drawing chart = drawings::profileChartDrawing(wheels.flat, wheels.thread);
    canvas.paintDrawing(SpacesPlace, spaces);
    canvas.paintDrawing(ChartPlace, chart);

    sheet.placeRows(RowsTop);
    sheet.rowFont();
    sheet.text(0, FlatX, FlatModelHead.text());
    sheet.text(0, ThreadX, ThreadModelHead.text());
    // Row 0 holds the column heads.
    int k = 1;
    for (const WheelRow& row : WheelRows) {
        sheet.text(k, print::LabelX, row.label.text());
        sheet.text(k, FlatX, wording::shownValue(row.value(wheels.flat)));
        sheet.text(k, ThreadX, wording::shownValue(row.value(wheels.thread)));
        ++k;
    }
    canvas.endDoc();
}
