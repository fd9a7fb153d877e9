#pragma once

#include "HobDesign.h"
#include "RoughnessAndCutting.h"
#include "Tolerances.h"

namespace design {

// The results of the steps after the hob type, computed on the record as their windows
// compute them when they become active: main dimensions, tooth profile, roughness and
// cutting data, tolerances. A calculation error throws as it does in the windows.
ToleranceList CalculateLaterSteps(HobDesign& design, RoughnessAndCutting& roughness,
                                  ToleranceState& tolerances);

}  // namespace design
