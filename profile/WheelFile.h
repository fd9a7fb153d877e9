#pragma once

#include "ProfileFile.h"
#include "generation/WheelGeneration.h"

namespace profile {

// The CSV columns' name of the wheel's section.
inline constexpr const char* WheelSectionName = "wheel transverse section";

// The file of `spaces` (MinTeethShown to MaxTeethShown) tooth spaces of the wheel that the
// thread of the record's hob cuts (generation::WheelSpacesOutline): a DXF drawing with the
// reference circle and `note` (UTF-8: module, teeth, section), or a CSV point table. A wheel
// that cannot be generated, or a bad number of spaces, comes back as its problem.
ProfileText WheelFileText(const design::HobDesign& design, ProfileFormat format, int spaces,
                          const std::string& note);
// The same of a wheel already generated.
ProfileText WheelFileText(const design::HobDesign& design, const generation::WheelResult& wheel,
                          ProfileFormat format, int spaces, const std::string& note);

}  // namespace profile
