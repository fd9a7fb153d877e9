#include "GeneratedSide.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "Search.h"

namespace generation {
namespace {

constexpr double NotANumber = std::numeric_limits<double>::quiet_NaN();

// Below this normal distance, mm, the fillet's end and the flank are taken to meet.
constexpr double MeetingTolerance = 1e-11;

struct Cartesian {
    double x;
    double y;
};

Cartesian ToCartesian(PolarPoint p) {
    return {p.radius * std::sin(p.angle), p.radius * std::cos(p.angle)};
}

double CircumRadius(Cartesian a, Cartesian b, Cartesian c) {
    const double ab = std::hypot(b.x - a.x, b.y - a.y);
    const double bc = std::hypot(c.x - b.x, c.y - b.y);
    const double ca = std::hypot(a.x - c.x, a.y - c.y);
    const double twiceArea = std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y));
    return ab * bc * ca / (2 * twiceArea);
}

}  // namespace

FlankEnvelope InvoluteFlank(const Wheel& wheel, const FlatRack& rack) {
    const double r = wheel.reference();
    const double angle = rack.angle();
    const double base = r * std::cos(angle);
    // A flank point at depth v touches the wheel on the line of action, v / sin a from the
    // pitch point; deeper than r sin^2 a it would touch beyond the base circle.
    const double limit = std::min(rack.FlankBottom(), r * std::sin(angle) * std::sin(angle));
    const double along = r * std::sin(angle) - limit / std::sin(angle);
    const double lowest = std::sqrt(base * base + along * along);
    const double atReference = rack.halfThickness() / r - Involute(angle);
    FlankEnvelope flank;
    flank.angle = [=](double radius) {
        if (radius < lowest * (1 - 1e-14)) return NotANumber;
        return atReference + Involute(PressureAngleAt(base, radius));
    };
    flank.slope = [=](double radius) { return std::tan(PressureAngleAt(base, radius)) / radius; };
    flank.referencePressureAngle = angle;
    flank.deepest = limit;
    return flank;
}

// The angle at `radius` of the path of the rack point (u, v): the point stands x = +-s from
// the pitch point when at that radius, the pitch line having rolled u - x; its angle is then
// atan(x / (r - v)) + (u - x) / r.
double PathAngle(double r, double u, double v, double radius) {
    const double y = r - v;
    if (radius < y) return NotANumber;
    const double s = std::sqrt(radius * radius - y * y);
    // Of the two, max(atan2(s, y) - s / r, atan2(-s, y) + s / r): atan2 is odd in s.
    return u / r + std::fabs(std::atan2(s, y) - s / r);
}

// Its rate of change with s, the point's distance from the pitch point when at the radius,
// the point's u changing by du / dv: with y = r - v = sqrt(radius^2 - s^2), dv / ds = s / y
// and d (atan2(s, y) - s / r) / dv = v / (r s). Unlike the rate with v, finite where the path
// just reaches the radius (s = 0), where |atan2(s, y) - s / r| rises as v s / (r y) does.
double PathSlope(double r, double du, double s, double radius) {
    const double y = std::sqrt(radius * radius - s * s);
    const double v = r - y;
    const double turn = std::atan2(s, y) - s / r;
    const double side = turn != 0 ? std::copysign(1.0, turn) : std::copysign(1.0, v);
    return (du * s + side * v) / (r * y);
}

double RolledAngle(const Wheel& wheel, const Rack& rack, double radius, double from, double to,
                   Sampling sampling) {
    const double r = wheel.reference();
    from = std::max(from, r - radius);
    if (from > to) return NotANumber;
    const auto reached = [&](double v) {
        return PathAngle(r, rack.FlankPoint(v), v, std::max(radius, r - v));
    };
    // Inside the search r - v <= radius: the path crosses the radius, s from the pitch point.
    const auto chord = [&](double v) {
        const double y = r - v;
        return std::sqrt(std::max(0.0, radius * radius - y * y));
    };
    const auto depth = [&](double s) { return r - std::sqrt(radius * radius - s * s); };
    const auto slope = [&](double s) {
        return PathSlope(r, rack.FlankSlope(depth(s)), s, radius);
    };
    return LargestValueBySlope(reached, slope, chord, depth, from, to, sampling.coarse,
                               sampling.tolerance)
        .value;
}

FlankEnvelope RolledFlank(const Wheel& wheel, const Rack& rack, Sampling sampling) {
    const double r = wheel.reference();
    const auto whole = [&](double radius) {
        return RolledAngle(wheel, rack, radius, rack.FlankTop(), rack.FlankBottom(), sampling);
    };
    // The pressure angle from the slope on the reference circle, touched by the flank's
    // point on the pitch line, far from either end.
    const double h = 1e-3 * wheel.module;
    const double angle = std::atan(r * (whole(r + h) - whole(r - h)) / (2 * h));
    FlankEnvelope flank;
    flank.referencePressureAngle = angle;
    flank.deepest = std::min(rack.FlankBottom(), r * std::sin(angle) * std::sin(angle));
    const double deepest = flank.deepest;
    flank.angle = [=, &rack](double radius) {
        return RolledAngle(wheel, rack, radius, rack.FlankTop(), deepest, sampling);
    };
    return flank;
}

GeneratedSide::GeneratedSide(const Wheel& wheel, const Rack& rack, FlankEnvelope flank,
                             Sampling sampling)
    : wheel_(wheel),
      rack_(rack),
      flank_(std::move(flank)),
      sampling_(sampling),
      rootRadius_(wheel.reference() - rack.Depth()) {
    FindForm();
}

double GeneratedSide::RollAt(double omega) const {
    // The normal at the generating point passes through the pitch point.
    const RackPoint s = rack_.TipSupport(omega);
    return s.u - s.v * std::tan(omega);
}

PolarPoint GeneratedSide::FilletAt(double omega) const {
    const double r = wheel_.reference();
    const RackPoint s = rack_.TipSupport(omega);
    const double roll = s.u - s.v * std::tan(omega);
    const double x = s.v * std::tan(omega);
    const double y = r - s.v;
    return {std::hypot(x, y), std::atan2(x, y) + roll / r};
}

double GeneratedSide::TangentDirectionAt(double omega) const {
    // The rack's tangent (cos w, -sin w) in the wheel's frame, turned by the roll.
    return std::numbers::pi / 2 - omega + RollAt(omega) / wheel_.reference();
}

double GeneratedSide::FilletCurvatureRadiusAt(double omega) const {
    const Cartesian at = ToCartesian(FilletAt(omega));
    const auto estimate = [&](double h) {
        return CircumRadius(ToCartesian(FilletAt(omega - h)), at,
                            ToCartesian(FilletAt(omega + h)));
    };
    // The three-point estimate errs by a multiple of h^2; two steps remove it.
    return (4 * estimate(CurvatureStep / 2) - estimate(CurvatureStep)) / 3;
}

double GeneratedSide::BelowFlank(double radius) const {
    const double cut =
        RolledAngle(wheel_, rack_, radius, flank_.deepest, rack_.FlankBottom(), sampling_);
    if (radius > filletEndRadius_) return cut;
    if (radius <= rootRadius_) return FilletAt(0).angle;
    const double omega =
        Root([&](double w) { return FilletAt(w).radius - radius; }, 0, rack_.TipEnd(), 1e-14);
    const double fillet = FilletAt(omega).angle;
    return std::isnan(cut) ? fillet : std::max(fillet, cut);
}

double GeneratedSide::AngleAt(double radius) const {
    return radius >= form_.radius ? flank_.angle(radius) : BelowFlank(radius);
}

double GeneratedSide::FlankSlope(double radius) const {
    if (flank_.slope) return flank_.slope(radius);
    const double h = 1e-4 * wheel_.module;
    return (flank_.angle(radius + h) - flank_.angle(radius - h)) / (2 * h);
}

double GeneratedSide::ReferencePressureAngle() const {
    if (flank_.referencePressureAngle > 0) return flank_.referencePressureAngle;
    const double r = wheel_.reference();
    return std::atan(r * FlankSlope(r));
}

void GeneratedSide::FindForm() {
    const double end = rack_.TipEnd();
    formOmega_ = end;
    form_ = FilletAt(end);
    filletEndRadius_ = form_.radius;
    if (!(rack_.FlankBottom() > flank_.deepest)) return;

    // The flank reaches past the interference point. The form circle is then the largest
    // radius where what lies below the flank's envelope reaches outside it.
    const double r = wheel_.reference();
    const double base = r * std::cos(ReferencePressureAngle());
    const double lowest = std::max(rootRadius_, base);
    const auto outside = [&](double radius) {
        const double flank = flank_.angle(radius);
        if (std::isnan(flank)) return 1.0;
        return (BelowFlank(radius) - flank) * radius - MeetingTolerance;
    };
    constexpr int Steps = 400;
    double above = r;
    double below = r;
    for (int k = 1; k <= Steps && outside(below) < 0; ++k) {
        above = below;
        below = r - (r - lowest) * k / Steps;
    }
    if (outside(below) < 0) return;  // nothing cuts into the flank
    undercut_ = true;
    const double formRadius = Root(outside, below, above, 1e-13 * r);
    form_ = {formRadius, flank_.angle(formRadius)};
    if (formRadius < filletEndRadius_) {
        formOmega_ = Root([&](double w) { return FilletAt(w).radius - formRadius; }, 0, end, 1e-14);
        filletEndRadius_ = formRadius;
    }
    // The depth of the cut, normal to the flank's envelope: for an involute, two involutes of
    // one base circle lie the base radius times their angle apart along every common normal.
    const auto depth = [&](double radius) {
        return base * (BelowFlank(radius) - flank_.angle(radius));
    };
    if (lowest < formRadius)
        undercutDepth_ =
            std::max(0.0, LargestValue(depth, lowest, formRadius, 64, 1e-12 * r).value);
}

}  // namespace generation
