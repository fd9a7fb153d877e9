#pragma once

#include "HobDesign.h"

namespace design {

// The tooth profile in the normal and axial sections, from the main dimensions and Hand.
// A result with no finite value throws std::domain_error (ResultChecks.h); what was
// written before stays written.
void CalculateToothProfile(HobDesign& design);

}  // namespace design
