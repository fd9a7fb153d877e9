#pragma once

#include <atomic>
#include <functional>
#include <string>
#include <vector>

#include "GeneratedSide.h"
#include "Racks.h"
#include "design/HobDesign.h"

// The wheel the hob of the record cuts, by either model of the generating tool, and what a
// gear engineer reads from it. Lengths in mm, profile deviations in micrometres.
namespace generation {

enum class Model { Flat, Thread };

// The profile of one flank as a gear measuring machine records it: the deviation from the
// 20 degree involute of the same thickness on the reference circle, positive where the
// flank carries more material, against the roll length on the 20 degree base circle, and
// the deviations of ISO 1328-1 over the evaluation range.
struct FlankProfile {
    std::vector<double> roll;       // mm
    std::vector<double> deviation;  // micrometres
    double total = 0.0;             // F alpha
    double form = 0.0;              // ff alpha
    double slope = 0.0;             // fH alpha, positive with more material toward the tip
};

// The boundary of one side of a tooth space from the root circle to the tip circle.
struct SideOutline {
    std::vector<PolarPoint> points;
    double referenceAngle = 0.0;  // its angle on the reference circle
};

struct WheelResult {
    WheelProblem problem = WheelProblem::None;  // why there is no wheel
    design::OutlineProblem outline;             // for NoOutline

    double RootDiameter = 0.0;
    double FormDiameter = 0.0;
    bool Undercut = false;
    double UndercutDepth = 0.0;
    double BaseDiameter = 0.0;
    double ReferenceThickness = 0.0;  // arc
    double ChordalThickness = 0.0;
    double ChordalHeight = 0.0;  // from the tip circle
    int SpanTeeth = 0;
    double SpanLength = 0.0;
    double RollerDiameter = 0.0;
    double OverRollers = 0.0;
    FlankProfile right;
    FlankProfile left;
    double FilletRadiusMin = 0.0;
    double FilletRadius30 = 0.0;
    double RootChord30 = 0.0;

    SideOutline rightOutline;
    SideOutline leftOutline;

    bool made() const { return problem == WheelProblem::None; }
    bool cancelled() const { return problem == WheelProblem::Cancelled; }
};

// What the caller lets the simulation know and do while it runs (on any thread): a flag
// that cancels it and a report of the share done, 0 to 1.
struct GenerationControl {
    const std::atomic<bool>* cancel = nullptr;
    std::function<void(double done)> progress;
    Sampling sampling;
};

// The evaluation range of the profile: from the flat model's form circle to 0.95 of the
// roll length to the tip circle, roll lengths on the 20 degree base circle.
struct EvaluationRange {
    double from = 0.0;
    double to = 0.0;
};

inline constexpr int ProfileSamples = 121;

WheelResult GenerateWheel(const design::HobDesign& design, Model model,
                          const GenerationControl& control = {});

// The measuring roller for a module: the standard diameter nearest 1.68 m.
double RollerDiameterFor(double module);

}  // namespace generation
