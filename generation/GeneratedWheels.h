#pragma once

#include <functional>
#include <string>

#include "design/HobDesign.h"
#include "generation/WheelGeneration.h"

// The wheel the hob cuts by both models, generated together for a sheet, a window, the
// report or the command line.
struct GeneratedWheels {
    generation::WheelResult flat;
    generation::WheelResult thread;

    // The result of the first model that could not be generated (its problem None when
    // both were).
    const generation::WheelResult& unmade() const;
    bool made() const { return unmade().made(); }
};

GeneratedWheels generateWheels(const design::HobDesign& design,
                               const generation::GenerationControl& control = {});

// The wheels of a document, asked for when the sheet that shows them is reached: they may
// still be in the making while the sheets before it are drawn.
using WheelsSource = std::function<const GeneratedWheels&()>;
