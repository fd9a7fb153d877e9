/*
 * Runs the calculations that follow the hob type choice in sequence on one record; an exception in
 * one of them skips those after it.
 */
#include "LaterSteps.h"

#include "MainDimensions.h"
#include "ToothProfile.h"

namespace design {

ToleranceList CalculateLaterSteps(HobDesign& design, RoughnessAndCutting& roughness,
                                  ToleranceState& tolerances) {
    CalculateMainDimensions(design);
    CalculateToothProfile(design);
    SelectCuttingData(design, roughness);
    SelectRoughness(design, roughness);
    return SelectTolerances(tolerances, design.Degree, design.Module);
}

}  // namespace design
