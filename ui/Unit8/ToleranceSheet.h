#pragma once

#include <QString>
#include <array>

#include "print/Canvas.h"

// The tolerance sheet, one page: the seventeen rows with the values as the list shows them.
void printToleranceSheet(print::Canvas& canvas, print::PrintCursor& cursor,
                         const std::array<QString, 17>& listed);
