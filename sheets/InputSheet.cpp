/*
 * Prints the input rows as a one-page document, through the same input block the type sheet uses.
 */
#include "sheets/InputSheet.h"

#include "print/InputBlock.h"
#include "sheets/InputRows.h"

void printInputSheet(print::Canvas& canvas, print::PrintCursor& cursor,
                     const design::HobDesign& design) {
    print::SheetWriter sheet(canvas, cursor);
    canvas.beginDoc();
    print::printInputBlock(sheet, sheetRows(InputRows, design), 200);
    canvas.endDoc();
}
