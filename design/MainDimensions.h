#pragma once

#include "HobDesign.h"

namespace design {

// Number of flutes, relief amount, diameters, lead angle, lengths and flute depth,
// from Module, Zk, HeightFactor, HobType, ReliefAngle and GrindCode. Inputs the input
// checks refused can leave a length with no value: it throws std::domain_error with
// InvalidOperationMessage, and what was written before stays written.
void CalculateMainDimensions(HobDesign& design);

inline constexpr const char* InvalidOperationMessage = "Invalid floating point operation";

}  // namespace design
