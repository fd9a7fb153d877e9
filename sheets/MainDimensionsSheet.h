#pragma once

#include <QString>

#include "design/HobDesign.h"
#include "drawings/Drawing.h"
#include "print/Canvas.h"
#include "wording/Words.h"

// The heading of the sheet, also the name a saved sheet is offered under.
inline constexpr wording::Words MainDimensionsSheetTitle =
    wording::words("Sheets", "Основные расчетные размеры фрезы");

// The main dimensions sheet, one page: the drawing of the hob in vector paths, one of its
// pixels to a printer pixel, then the twelve rows of the last calculation.
void printMainDimensionsSheet(print::Canvas& canvas, print::PrintCursor& cursor,
                              const design::HobDesign& design, const drawings::Drawing& drawing);
