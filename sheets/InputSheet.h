#pragma once

#include "design/HobDesign.h"
#include "print/Canvas.h"

// The input sheet: the five input values as stored in the record, on one page.
void printInputSheet(print::Canvas& canvas, print::PrintCursor& cursor,
                     const design::HobDesign& design);
