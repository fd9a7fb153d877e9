/*
 * Prints the input rows of a design as one document on the given canvas, starting from the
 * caller's cursor.
 */
#include "ui/Unit2/InputSheet.h"

#include "print/InputBlock.h"
#include "ui/common/InputRows.h"

void printInputSheet(print::Canvas& canvas, print::PrintCursor& cursor,
                     const design::HobDesign& design) {
    print::SheetWriter sheet(canvas, cursor);
    canvas.beginDoc();
    print::printInputBlock(sheet, sheetRows(InputRows, design), 200);
    canvas.endDoc();
}
