#pragma once

#include <QString>
#include <array>

#include "design/ToleranceParameters.h"
#include "print/Canvas.h"
#include "wording/Words.h"

// The heading of the sheet, also the name a saved sheet is offered under.
inline constexpr wording::Words ToleranceSheetTitle =
    wording::words("Sheets", "Допуски и предельные отклонения параметров фрезы");

using ListedValues = std::array<QString, design::ToleranceParameterCount>;

// The tolerance sheet, one page: a row for each parameter with its value as the list shows it.
void printToleranceSheet(print::Canvas& canvas, print::PrintCursor& cursor,
                         const ListedValues& listed);
