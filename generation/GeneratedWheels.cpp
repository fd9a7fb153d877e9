#include "generation/GeneratedWheels.h"

const generation::WheelResult& GeneratedWheels::unmade() const {
    return !flat.made() ? flat : thread;
}

GeneratedWheels generateWheels(const design::HobDesign& design,
                               const generation::GenerationControl& control) {
    GeneratedWheels wheels;
    // The flat model takes no time worth showing: the progress is the thread model's.
    generation::GenerationControl quiet = control;
    quiet.progress = nullptr;
    wheels.flat = generation::GenerateWheel(design, generation::Model::Flat, quiet);
    if (wheels.flat.made())
        wheels.thread = generation::GenerateWheel(design, generation::Model::Thread, control);
    return wheels;
}
