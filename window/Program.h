#pragma once

#include <memory>

#include "window/ActivationStack.h"
#include "design/design.h"
#include "print/Canvas.h"

// What the whole run of the program shares: the one design record, the lasting
// results of the selections, the print cursor, the window order and the printer.
struct Program {
    design::HobDesign design;
    design::RoughnessAndCutting roughness;
    design::ToleranceState tolerances;
    print::PrintCursor printCursor;
    ActivationStack windows;
    std::unique_ptr<print::Canvas> printer;  // the default printer; tests record instead

    print::Canvas& canvas() { return *printer; }
};
