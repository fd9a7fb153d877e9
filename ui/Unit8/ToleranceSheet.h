#pragma once

#include <QString>
#include <array>

#include "design/ToleranceParameters.h"
#include "print/Canvas.h"

using ListedValues = std::array<QString, design::ToleranceParameterCount>;

// The tolerance sheet, one page: a row for each parameter with its value as the list shows it.
void printToleranceSheet(print::Canvas& canvas, print::PrintCursor& cursor,
                         const ListedValues& listed);
