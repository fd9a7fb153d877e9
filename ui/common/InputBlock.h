#pragma once

#include "design/HobDesign.h"
#include "print/Canvas.h"

// The five input rows under their heading "Исходные данные", as the input sheet and the
// type sheet print them: heading at (headingX, 100), rows from y 200 in steps of 30.
void printInputBlock(print::Canvas& canvas, print::PrintCursor& cursor,
                     const design::HobDesign& design, int headingX);
