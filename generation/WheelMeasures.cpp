#include "WheelMeasures.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "Search.h"

namespace generation {
namespace {

constexpr double Pi = std::numbers::pi;
constexpr int Coarse = 16;

// The bracket, in modules of radius, at which the search for a jaw's contact stops. The
// reach changes with the square of the distance from the contact; below this bracket by
// less than its own rounding (the span moves by 2e-15 mm from the former 1e-10).
constexpr double ContactTolerance = 1e-6;

// The bracket, radians of the rack's normal, at which the search for the fillet's smallest
// radius stops. Its value changes with the square of the distance from its place; below this
// bracket, by less than the rounding noise of the three-point estimate (~1e-9 mm).
constexpr double SmallestRadiusTolerance = 1e-6;

// The angle of the tooth's centre line from the middle of a space adjoining it, seen from
// the side `own` of that space.
double ToothCentre(const Wheel& wheel, const GeneratedSide& own, const GeneratedSide& other) {
    const double r = wheel.reference();
    return wheel.pitchAngle() / 2 + (own.AngleAt(r) - other.AngleAt(r)) / 2;
}

struct Contact {
    double radius;
    double reach;  // from the symmetry axis of the span
};

// The outermost point of a side's flank, seen from an axis `axis` away from its space's
// middle.
Contact OutermostPoint(const Wheel& wheel, const GeneratedSide& side, double axis) {
    const auto reach = [&](double radius) {
        return radius * std::sin(axis - side.FlankAngle(radius));
    };
    const Extremum e = LargestValue(reach, side.formRadius(), wheel.tip(), Coarse,
                                    ContactTolerance * wheel.module);
    return {e.at, e.value};
}

// The centre distance from the wheel's axis and the radius of the roller that rests on the
// flank at `radius`: the flank's normal there meets the space's middle line at its centre.
struct Roller {
    double centre;
    double radius;
};

Roller RollerTouching(const GeneratedSide& side, double radius) {
    const double angle = side.FlankAngle(radius);
    const double slope = side.FlankSlope(radius);
    const double x = radius * std::sin(angle);
    const double y = radius * std::cos(angle);
    const double tx = std::sin(angle) + radius * std::cos(angle) * slope;
    const double ty = std::cos(angle) - radius * std::sin(angle) * slope;
    // The normal (ty, -tx) from the flank point to the middle line x = 0.
    const double t = -x / ty;
    return {y - t * tx, std::fabs(t) * std::hypot(tx, ty)};
}

double RollerCentre(const Wheel& wheel, const GeneratedSide& side, double diameter) {
    const auto gap = [&](double radius) {
        return RollerTouching(side, radius).radius - diameter / 2;
    };
    const double from = side.formRadius();
    const double to = wheel.tip();
    if (!(gap(from) <= 0 && gap(to) >= 0)) return std::numeric_limits<double>::quiet_NaN();
    return RollerTouching(side, Root(gap, from, to, 1e-13 * to)).centre;
}

}  // namespace

double ReferenceThickness(const Wheel& wheel, ToothSides sides) {
    const double r = wheel.reference();
    return r * (wheel.pitchAngle() - sides.right.AngleAt(r) - sides.left.AngleAt(r));
}

Span SpanMeasurement(const Wheel& wheel, ToothSides sides) {
    const double r = wheel.reference();
    // Contact on the reference circle needs (k - 1/2) pi / z = tan a - inv a = a, so k lies
    // near z a / pi + 1/2; of it and its neighbours the one touching nearest r is taken.
    const int guess = static_cast<int>(std::lround(wheel.teeth * NominalPressureAngle / Pi + 0.5));
    Span best;
    double bestMiss = std::numeric_limits<double>::infinity();
    for (int k = std::max(1, guess - 1); k <= std::min(wheel.teeth - 1, guess + 1); ++k) {
        const double axis = k * wheel.pitchAngle() / 2;
        const Contact right = OutermostPoint(wheel, sides.right, axis);
        const Contact left = OutermostPoint(wheel, sides.left, axis);
        const double miss = std::fabs(right.radius - r) + std::fabs(left.radius - r);
        if (miss < bestMiss) {
            bestMiss = miss;
            best = {k, right.reach + left.reach};
        }
    }
    return best;
}

double OverRollers(const Wheel& wheel, ToothSides sides, double diameter) {
    // The roller goes down the space until it meets the first flank.
    const double centre = std::max(RollerCentre(wheel, sides.right, diameter),
                                   RollerCentre(wheel, sides.left, diameter));
    const double across = wheel.teeth % 2 == 0 ? 1.0 : std::cos(Pi / (2 * wheel.teeth));
    return 2 * centre * across + diameter;
}

RootFillet SideFilletOf(const Wheel& wheel, const GeneratedSide& own, const GeneratedSide& other) {
    const double centre = ToothCentre(wheel, own, other);
    const double end = own.formOmega();
    const double thirty =
        Root([&](double omega) { return own.TangentDirectionAt(omega) - centre - Pi / 6; }, 0,
             end, 1e-14);
    const PolarPoint at = own.FilletAt(thirty);
    const auto negated = [&](double omega) { return -own.FilletCurvatureRadiusAt(omega); };
    const Extremum smallest =
        LargestValue(negated, 0, end - CurvatureStep, 32, SmallestRadiusTolerance);
    return {-smallest.value, own.FilletCurvatureRadiusAt(thirty) / 2,
            at.radius * std::sin(centre - at.angle)};
}

RootFillet Joined(const RootFillet& a, const RootFillet& b) {
    return {std::min(a.smallestRadius, b.smallestRadius), a.radius30 + b.radius30,
            a.chord30 + b.chord30};
}

RootFillet RootFilletOf(const Wheel& wheel, ToothSides sides) {
    return Joined(SideFilletOf(wheel, sides.right, sides.left),
                  SideFilletOf(wheel, sides.left, sides.right));
}

}  // namespace generation
