#pragma once

#include <string>
#include <vector>

#include "HobDesign.h"

namespace design {

// The two sections in which the hob's tooth is dimensioned.
enum class ProfileSection { Normal, Axial };

struct ProfilePoint {
    double x = 0.0;
    double y = 0.0;
};

// One piece of the outline, in the order the outline runs: a straight line from start to
// end, or an arc about centre from start to end, turning clockwise or counter-clockwise.
struct OutlinePiece {
    enum Kind { Line, Arc };
    Kind kind = Line;
    ProfilePoint start;
    ProfilePoint end;
    ProfilePoint centre;     // arcs only
    double radius = 0.0;     // arcs only
    bool clockwise = false;  // arcs only
};

// The tooth of one section as the outline is built from it: lengths in mm, the flank
// angles in radians from the perpendicular to the pitch line.
struct SectionTooth {
    double pitch = 0.0;
    double thickness = 0.0;   // on the pitch line
    double leftAngle = 0.0;   // the rising flank of a tooth, seen from its left
    double rightAngle = 0.0;  // the falling flank
    double addendum = 0.0;    // tips at +addendum
    double rootHeight = 0.0;  // roots at -rootHeight
    double tipRadius = 0.0;
    double rootRadius = 0.0;

    bool operator==(const SectionTooth&) const = default;
};

// Why a tooth outline cannot be drawn, with the measures its words name (mm).
struct OutlineProblem {
    enum Code {
        None,
        NotCalculated,       // no pitch: the profile has not been calculated
        NoTeeth,             // fewer than one tooth asked for
        NotATooth,           // the measures of `tooth` make no tooth
        AnglesOutOfRange,    // a flank angle outside 0..90°
        FlanksMeetBelowTip,  // the tooth's flanks cross below its tip
        FlanksMeetAboveRoot, // the space's flanks cross above its bottom
        TipRadiusTooLarge,   // tipRadius does not fit on a tip `available` wide
        RootRadiusTooLarge,  // rootRadius does not fit in a space `available` wide
        RadiiTooLarge,       // both radii do not fit on a flank `available` long
    };
    Code code = None;
    SectionTooth tooth;
    double available = 0.0;

    bool operator==(const OutlineProblem&) const = default;
};

// The outline of a row of hob teeth in mm: the pitch line at y = 0, x along it, the origin
// in the middle of the middle tooth (of the right one of the two middle teeth for an even
// number). The teeth run from `left` to `right` (the middles of the outer spaces), and a
// body one full tooth height deep under the roots closes the outline. Runs clockwise from
// (left, -rootHeight) along the teeth; each piece ends where the next one starts.
struct ProfileOutline {
    std::vector<OutlinePiece> pieces;
    double left = 0.0;
    double right = 0.0;
    OutlineProblem problem;  // why there is no outline; None when there is one

    bool built() const { return problem.code == OutlineProblem::None; }
};

// The tooth of the record after the profile calculation: in the normal section the pitch
// Pn0, the thickness Sn0 and both flanks at AlphaN0; in the axial section the pitch Px0,
// the thickness Sn0 / cos GammaM0, the left flank at AlphaL0 and the right one at AlphaR0.
SectionTooth ToothOfSection(const HobDesign& design, ProfileSection section);

// The outline of `teeth` teeth of the section; a problem instead when the record holds no
// usable profile or a rounding radius does not fit on the line it rounds.
ProfileOutline BuildProfileOutline(const HobDesign& design, ProfileSection section, int teeth);
ProfileOutline BuildProfileOutline(const SectionTooth& tooth, int teeth);

}  // namespace design
