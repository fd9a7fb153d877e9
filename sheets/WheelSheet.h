#pragma once

#include "design/HobDesign.h"
#include "generation/GeneratedWheels.h"
#include "print/Canvas.h"

// The wheel's sheet, one page: its tooth spaces and the profile chart side by side, then
// the measurements of both models in two columns; a wheel that could not be generated
// prints its message in their place.
void printWheelSheet(print::Canvas& canvas, print::PrintCursor& cursor,
                     const design::HobDesign& design, const GeneratedWheels& wheels);
