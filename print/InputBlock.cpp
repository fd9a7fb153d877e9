#include "print/InputBlock.h"

namespace print {

void printInputBlock(SheetWriter& sheet, std::span<const SheetRow> rows, int headingX) {
    sheet.heading(headingX, 100, QStringLiteral("             Исходные данные"));
    sheet.rowFont();
    sheet.placeRows(200);
    sheet.rows(rows);
}

}  // namespace print
