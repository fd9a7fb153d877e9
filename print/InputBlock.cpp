/*
 * Prints a block of rows under a heading; the row font and start position are set before the rows
 * are written.
 */
#include "print/InputBlock.h"

#include <QCoreApplication>

namespace print {

void printInputBlock(SheetWriter& sheet, std::span<const SheetRow> rows, int headingX) {
    sheet.heading(headingX, 100, QCoreApplication::translate("Sheets", "             Исходные данные"));
    sheet.rowFont();
    sheet.placeRows(200);
    sheet.rows(rows);
}

}  // namespace print
