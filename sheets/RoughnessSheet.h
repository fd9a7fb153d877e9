#pragma once

#include "design/RoughnessAndCutting.h"
#include "print/Canvas.h"

// The roughness and cutting conditions sheet, one page, from the last selection.
void printRoughnessSheet(print::Canvas& canvas, print::PrintCursor& cursor,
                         const design::RoughnessAndCutting& values);
