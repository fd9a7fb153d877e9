#pragma once

#include <QImage>

#include "design/HobDesign.h"
#include "print/Canvas.h"

// The main dimensions sheet, one page: the drawing of the hob copied 1:1 from its
// monochrome print bitmap, then the twelve rows of the last calculation.
void printMainDimensionsSheet(print::Canvas& canvas, print::PrintCursor& cursor,
                              const design::HobDesign& design, const QImage& drawing);
