#pragma once

#include <span>

#include "print/SheetWriter.h"

namespace print {

// The input data under its heading "Исходные данные", as the input sheet and the type
// sheet print it: heading at (headingX, 100), rows from y 200 in steps of 30.
void printInputBlock(SheetWriter& sheet, std::span<const SheetRow> rows, int headingX);

}  // namespace print
