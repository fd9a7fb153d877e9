#pragma once

#include "HobDesign.h"

namespace design {

// Number of flutes, relief amount, diameters, lead angle, lengths and flute depth,
// from Module, Zk, HeightFactor, HobType, ReliefAngle and GrindCode.
void CalculateMainDimensions(HobDesign& design);

}  // namespace design
