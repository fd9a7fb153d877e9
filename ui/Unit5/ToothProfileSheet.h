#pragma once

#include <QImage>

#include "design/HobDesign.h"
#include "print/Canvas.h"

// The tooth profile sheet, one page: the normal section with its drawing and six rows,
// then the axial section with its drawing and three rows, the drawings copied 1:1 from
// their monochrome print bitmaps.
void printToothProfileSheet(print::Canvas& canvas, print::PrintCursor& cursor,
                            const design::HobDesign& design, const QImage& normalDrawing,
                            const QImage& axialDrawing);
