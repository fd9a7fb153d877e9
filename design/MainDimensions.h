#pragma once

#include "HobDesign.h"
#include "ResultChecks.h"

namespace design {

// Number of flutes, relief amount, diameters, lead angle, lengths and flute depth,
// from Module, Zk, HeightFactor, HobType, ReliefAngle and GrindCode. Inputs the input
// checks refused can leave a result with no value in its type: it throws std::domain_error
// (ResultChecks.h), and what was written before stays written.
void CalculateMainDimensions(HobDesign& design);

}  // namespace design
