#pragma once

#include "GeneratedSide.h"
#include "Wheel.h"

// The measurements a shop takes of the generated tooth, from the two sides of its spaces
// (the right side of one space and the left side of the next bound a tooth).
namespace generation {

struct ToothSides {
    const GeneratedSide& right;
    const GeneratedSide& left;
};

// The arc thickness on the reference circle.
double ReferenceThickness(const Wheel& wheel, ToothSides sides);

struct Span {
    int teeth = 0;
    double length = 0.0;
};

// The base tangent length over the number of teeth whose contact lies nearest the
// reference circle: two parallel jaws, each touching the outermost point of its flank.
Span SpanMeasurement(const Wheel& wheel, ToothSides sides);

// The diameter over two rollers of `diameter` in opposite spaces (for an odd number of
// teeth, in the spaces nearest opposite); not a number where a roller does not rest on the
// flanks.
double OverRollers(const Wheel& wheel, ToothSides sides, double diameter);

// The root fillet as a root strength calculation takes it: the smallest radius of either
// fillet, the radius where the fillet's tangent makes 30 degrees with the tooth's centre
// line, and the chord of the tooth between those two points.
struct RootFillet {
    double smallestRadius = 0.0;
    double radius30 = 0.0;
    double chord30 = 0.0;
};

RootFillet RootFilletOf(const Wheel& wheel, ToothSides sides);

// One side's share of it (the other side gives the tooth's centre line): its smallest radius,
// half the radius at the 30 degree tangent and its half of the chord; two shares joined.
RootFillet SideFilletOf(const Wheel& wheel, const GeneratedSide& own, const GeneratedSide& other);
RootFillet Joined(const RootFillet& a, const RootFillet& b);

}  // namespace generation
