#pragma once

#include <string>

#include "HobDesign.h"

namespace design {

// Recommended roughness of six hob surfaces and cutting data; texts as shown and printed.
struct RoughnessAndCutting {
    std::string RaBore, RzFace, RzFlank, RzTip, RzCollar, RaCollarEnd;
    std::string FeedRa125, FeedRa63, SpeedRa125, SpeedRa63;
};

// The six roughness texts by Degree and Module; no matching row leaves them as they are.
void SelectRoughness(const HobDesign& design, RoughnessAndCutting& result);

// The four cutting texts by WheelMaterial; an unknown material leaves them as they are.
void SelectCuttingData(const HobDesign& design, RoughnessAndCutting& result);

}  // namespace design
