#pragma once

#include <QString>

#include "design/HobDesign.h"
#include "print/Canvas.h"

// What the type window shows at the moment of printing.
struct TypeSheetChoices {
    int checkedType = 0;  // the checked type button 1..3, 0 for none
    QString reliefAngle;  // the texts of the three option combos
    QString hand;
    QString profile;
    bool withInputData = true;  // "с исх. данными"
};

// The hob type sheet, one page. Sets HobTypeName from the checked type for
// its row; with no type checked the name of the previous printout stays.
void printTypeSheet(print::Canvas& canvas, print::PrintCursor& cursor, design::HobDesign& design,
                    const TypeSheetChoices& choices);
