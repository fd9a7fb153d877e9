#include "ui/Unit2/InputSheet.h"

#include "ui/common/InputBlock.h"

void printInputSheet(print::Canvas& canvas, print::PrintCursor& cursor,
                     const design::HobDesign& design) {
    canvas.beginDoc();
    printInputBlock(canvas, cursor, design, 200);
    canvas.endDoc();
}
