#pragma once

#include "design/HobDesign.h"
#include "drawings/Drawing.h"
#include "generation/WheelGeneration.h"

// The wheel the hob cuts, drawn from its generation rather than from a picture: its tooth
// spaces in the transverse section and the profile chart of a gear measuring machine.
namespace drawings {

inline const QSize WheelSpacesSize(540, 380);
inline const QSize ProfileChartSize(380, 380);
// The tooth spaces the wheel's drawing shows, and a saved file of them holds.
inline constexpr int WheelSpacesShown = 3;

// WheelSpacesShown tooth spaces of the wheel the thread generates, the thread's flanks in
// thick lines over the 20 degree involutes of the same thickness (dashed), with the root,
// form, base, reference and tip circles named and their diameters given.
Drawing wheelSpacesDrawing(const design::HobDesign& design, const generation::WheelResult& thread);

// The deviation from the 20 degree involute against the roll length over the evaluation
// range, the right flank and the left side by side: the thread's traces in thick lines, the
// flat rack's dashed, with the thread's deviations under each.
Drawing profileChartDrawing(const generation::WheelResult& flat,
                            const generation::WheelResult& thread);

}  // namespace drawings
