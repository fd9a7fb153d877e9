#include "generation/GeneratedWheels.h"

const generation::WheelResult& GeneratedWheels::unmade() const {
    return !flat.made() ? flat : thread;
}

GeneratedWheels generateWheels(const design::HobDesign& design,
                               const generation::GenerationControl& control) {
    GeneratedWheels wheels;
    wheels.flat = generation::GenerateWheel(design, generation::Model::Flat, control);
    if (wheels.flat.made())
        wheels.thread = generation::GenerateWheel(design, generation::Model::Thread, control);
    return wheels;
}
