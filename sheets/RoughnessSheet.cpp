/*
 * Prints two tables on one page, the roughness values and below them the cutting data. Both lie on
 * one line grid, set once from y 200, and the second table simply starts further down it.
 */
#include "sheets/RoughnessSheet.h"

#include <QCoreApplication>

#include "print/QtText.h"
#include "wording/Numbers.h"
#include "sheets/RoughnessRows.h"

namespace {

constexpr int ColumnBarX = 800;
constexpr int FirstCuttingRow = 15;

}  // namespace

void printRoughnessSheet(print::Canvas& canvas, print::PrintCursor& cursor,
                         const design::RoughnessAndCutting& values) {
    print::SheetWriter sheet(canvas, cursor);
    canvas.beginDoc();
    sheet.heading(170, 100, QCoreApplication::translate("Sheets", "Шероховатость поверхностей фрезы (мкм)"));

    sheet.placeRows(200);
    sheet.rowFont();
    sheet.rows(sheetRows(RoughnessRows, values));

    sheet.heading(230, 550, QCoreApplication::translate("Sheets", "Рекомендуемые режимы резанья"));
    sheet.rowFont();
    int k = FirstCuttingRow;
    for (const CuttingRow& row : CuttingRows) {
        sheet.text(k, print::LabelX, row.sheetLabel.text());
        sheet.text(k, row.left.sheetX, wording::shownValue(row.left.value(values, numtext::Medium::Sheet)));
        // The bar stands between the two grades' values, so ColumnBarX must stay between their
        // sheetX positions.
        sheet.text(k, ColumnBarX, QStringLiteral("|"));
        sheet.text(k, row.right.sheetX, wording::shownValue(row.right.value(values, numtext::Medium::Sheet)));
        ++k;
    }
    canvas.endDoc();
}
