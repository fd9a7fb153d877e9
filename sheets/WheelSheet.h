#pragma once

#include "design/HobDesign.h"
#include "generation/WheelGeneration.h"
#include <QString>

#include "print/Canvas.h"

// The wheel the hob cuts by both models, generated together for a sheet, a window or the
// report.
struct GeneratedWheels {
    generation::WheelResult flat;
    generation::WheelResult thread;

    // The words of the first model's problem that could not be generated; empty when both were.
    QString problem() const;
};

GeneratedWheels generateWheels(const design::HobDesign& design,
                               const generation::GenerationControl& control = {});

// The wheel's sheet, one page: its tooth spaces and the profile chart side by side, then
// the measurements of both models in two columns; a wheel that could not be generated
// prints its message in their place.
void printWheelSheet(print::Canvas& canvas, print::PrintCursor& cursor,
                     const design::HobDesign& design, const GeneratedWheels& wheels);
