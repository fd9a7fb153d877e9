#pragma once

#include <ostream>

#include "support/HobInputs.h"
#include "design/ProfileGeometry.h"
#include "design/ToothProfile.h"

// A fresh record with the inputs entered and the main dimensions and the tooth profile
// calculated, as the tooth profile window leaves it.
inline design::HobDesign WithProfile(const HobInput& input) {
    design::HobDesign d = WithMainDimensions(input);
    design::CalculateToothProfile(d);
    return d;
}

namespace design {

// For the traces of the tests.
inline std::ostream& operator<<(std::ostream& os, ProfileSection section) {
    return os << (section == ProfileSection::Normal ? "normal section" : "axial section");
}

}  // namespace design
