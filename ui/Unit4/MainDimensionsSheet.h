#pragma once

#include "design/HobDesign.h"
#include "drawings/Drawing.h"
#include "print/Canvas.h"

// The main dimensions sheet, one page: the drawing of the hob in vector paths, one of its
// pixels to a printer pixel, then the twelve rows of the last calculation.
void printMainDimensionsSheet(print::Canvas& canvas, print::PrintCursor& cursor,
                              const design::HobDesign& design, const drawings::Drawing& drawing);
