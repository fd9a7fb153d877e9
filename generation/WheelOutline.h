#pragma once

#include "WheelGeneration.h"
#include "design/ProfileGeometry.h"

namespace generation {

// The rim below the outline's tooth spaces, in modules under the root circle.
inline constexpr double RimDepth = 1.0;

// The wheel of `result` in its transverse section as lines and arcs, for the files and the
// drawings: `spaces` tooth spaces side by side, the wheel's centre at the origin and the
// middle of the spaces about the +y axis; half a tooth at either end, cut off along the
// tooth's centre line down to a rim RimDepth modules under the root circle, which closes
// the outline. The flanks are the generated points joined by lines; the root's bottom, the
// tips and the rim are arcs about the centre.
design::ProfileOutline WheelSpacesOutline(const Wheel& wheel, const WheelResult& result,
                                          int spaces);

}  // namespace generation
