/*
 * Prints the tolerance list as one document: two heading lines, then a row per parameter pairing
 * its printed name with the text of the same index in listed. The shared cursor is given its start
 * and step here and keeps them afterwards.
 */
#include "ui/Unit8/ToleranceSheet.h"

namespace {

constexpr int LabelX = 90;
constexpr int ValueX = 860;

}  // namespace

void printToleranceSheet(print::Canvas& canvas, print::PrintCursor& cursor,
                         const ListedValues& listed) {
    canvas.beginDoc();
    canvas.setFont(print::HeadingFace, 12, true);
    canvas.textOut(150, 100, QStringLiteral("Допуски и предельные отклонения параметров фрезы "));
    canvas.textOut(150, 150, QStringLiteral("                    по ГОСТ 9324-80    (мкм)"));

    canvas.setFont(print::RowFace, 12, false);
    cursor.PrintTop = 200;
    cursor.LineStep = 30;
    for (std::size_t i = 0; i < std::size(design::ToleranceParameters); ++i) {
        // Row 0 is at 200, row 1 at 230 and row 10 at 500.
        const int y = cursor.PrintTop + static_cast<int>(i) * cursor.LineStep;
        canvas.textOut(LabelX, y, QString::fromUtf8(design::ToleranceParameters[i].printed));
        canvas.textOut(ValueX, y, listed[i]);
    }
    canvas.endDoc();
}
