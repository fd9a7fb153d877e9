#pragma once

#include "design/HobDesign.h"
#include "drawings/Drawing.h"
#include "print/Canvas.h"

// The tooth profile sheet, one page: the normal section with its drawing and six rows,
// then the axial section with its drawing and three rows, the drawings in vector paths,
// one of their pixels to a printer pixel.
void printToothProfileSheet(print::Canvas& canvas, print::PrintCursor& cursor,
                            const design::HobDesign& design, const drawings::Drawing& normalDrawing,
                            const drawings::Drawing& axialDrawing);
