#pragma once

#include "HobDesign.h"

namespace design {

// The tooth profile in the normal and axial sections, from the main dimensions and Hand.
void CalculateToothProfile(HobDesign& design);

}  // namespace design
