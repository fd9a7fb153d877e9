#include "Racks.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "Search.h"
#include "design/ProfileGeometry.h"

namespace generation {
namespace {

double Radians(double degrees) {
    return degrees * std::numbers::pi / 180;
}

// The rack's flank has to reach the wheel's tip circle before its root rounding starts.
double FlankReach(const design::HobDesign& d, double angle) {
    return d.Hf0 - d.Rf0 * (1 - std::sin(angle));
}

}  // namespace

FlatRack::FlatRack(const design::HobDesign& d)
    : angle_(d.AlphaN0), halfThickness_(d.Sn0 / 2), depth_(d.Ha0), tipRadius_(d.Ra0) {
    centreV_ = d.Ha0 - d.Ra0;
    centreU_ = halfThickness_ - centreV_ * std::tan(angle_) - d.Ra0 / std::cos(angle_);
    top_ = -FlankReach(d, angle_);
    bottom_ = centreV_ + d.Ra0 * std::sin(angle_);
}

double FlatRack::FlankPoint(double v) const {
    return halfThickness_ - v * std::tan(angle_);
}

double FlatRack::FlankSlope(double) const {
    return -std::tan(angle_);
}

RackPoint FlatRack::TipSupport(double omega) const {
    return {centreU_ + tipRadius_ * std::sin(omega), centreV_ + tipRadius_ * std::cos(omega),
            omega >= TipEnd()};
}

double FlatRack::TipEnd() const {
    return std::numbers::pi / 2 - angle_;
}

ThreadRack::ThreadRack(const design::HobDesign& d, Side side, Sampling sampling)
    : ThreadRack(d, side, sampling, AxialFlank{}) {}

ThreadRack::ThreadRack(const design::HobDesign& d, Side side, Sampling sampling, AxialFlank flank)
    : sampling_(sampling), sign_(SignOf(side)) {
    const double gamma = Radians(d.GammaM0);
    const double axialAngle = d.AlphaX0;
    const double axialThickness = d.Sn0 / std::cos(gamma);
    meanRadius_ = d.Dm0 / 2;
    axialHalf_ = axialThickness / 2;
    axialSlope_ = std::tan(axialAngle);
    flank_ = std::move(flank);

    // The hob's axis lies at the lead angle to the wheel's transverse plane: a right-hand
    // thread turns about (cos g, 0, -sin g) with its second radial (sin g, 0, cos g), so that
    // the thread is parallel to the wheel's axis where it meets the reference circle. A
    // left-hand hob is this set-up mirrored in the wheel's transverse plane, which casts the
    // same shadow along the wheel's axis: both hands cut the same spur wheel.
    axisX_ = std::cos(gamma);
    radialX_ = -std::sin(gamma);
    lead_ = d.Px0 / (2 * std::numbers::pi);

    tipRadius_ = d.Ra0;
    const double tip = meanRadius_ + d.Ha0;
    tipCentreR_ = tip - d.Ra0;
    tipCentreW_ = StraightHalfWidth(tipCentreR_) - d.Ra0 / std::cos(axialAngle);
    // The rounding meets the flank at pi / 2 - AlphaX0 about its centre.
    flankEndCos_ = std::sin(axialAngle);
    flankEndSin_ = std::cos(axialAngle);
    junctionR_ = tipCentreR_ + d.Ra0 * std::sin(axialAngle);
    flankTop_ = -FlankReach(d, axialAngle);
    flankBottom_ = junctionR_ - meanRadius_;
    depth_ = d.Ha0;
    reach_ = std::acos(std::min(1.0, (meanRadius_ + flankTop_) / tip));

    const double tolerance = 1e-13;
    // Where the farthest point reaches the flank: how far past the rounding's end it would
    // lie changes sign there, and smoothly, so that the root is found in few steps.
    tipEnd_ = Root([this](double omega) { return BestSupport(omega).beyond; }, 0,
                   std::numbers::pi / 2, tolerance);
}

double ThreadRack::StraightHalfWidth(double radius) const {
    return axialHalf_ - (radius - meanRadius_) * axialSlope_;
}

double ThreadRack::AxialHalfWidth(double radius) const {
    return flank_ ? flank_(radius) : StraightHalfWidth(radius);
}

ThreadRack::Projected ThreadRack::Project(double radius, double sinTau, double cosTau, double tau,
                                          double axial) const {
    const double x = radius * sinTau * radialX_ + (sign_ * axial + lead_ * tau) * axisX_;
    return {sign_ * x, radius * cosTau - meanRadius_};
}

double ThreadRack::FlankPoint(double v) const {
    const double height = meanRadius_ + v;
    const double ratio = std::min(1.0, height / junctionR_);
    // Turned by tau, the thread's points at depth v lie at the radius height / cos tau.
    const auto turned = [&](double sinTau, double cosTau, double tau) {
        const double radius = height / cosTau;
        return Project(radius, sinTau, cosTau, tau, AxialHalfWidth(radius)).u;
    };
    const auto outward = [&](double tau) { return turned(std::sin(tau), std::cos(tau), tau); };
    if (ratio == 1) return outward(0);
    if (flank_) {
        const double reach = std::acos(ratio);
        return LargestValue(outward, -reach, reach, sampling_.coarse, sampling_.tolerance).value;
    }
    const EnvelopeTurns turns = TurnsAt(height, ratio);
    const auto atRoot = [&](double sine) {
        return turned(sine, std::sqrt(1 - sine * sine), std::asin(sine));
    };
    if (turns.largest) return atRoot(turns.sines[0]);
    // Else the ends count too.
    const double reach = std::acos(ratio);
    double best = std::max(outward(-reach), outward(reach));
    for (int k = 0; k < turns.count; ++k) best = std::max(best, atRoot(turns.sines[k]));
    return best;
}

ThreadRack::EnvelopeTurns ThreadRack::TurnsAt(double height, double ratio) const {
    // The straight flank's outermost point is at an end or where du / dtau = 0: with
    // R = h / cos tau, x = h tan tau X + (sign w(R) + L tau) A and w' = -tan AlphaX0 = -S,
    // cos^2 tau dx / dtau = h X - sign S h A sin tau + L A cos^2 tau, a quadratic in sin tau.
    // As P(s) = a s^2 + b s + c, du / dtau has the sign of -sign P(sin tau).
    const double a = lead_ * axisX_;
    const double b = sign_ * axialSlope_ * height * axisX_;
    const double c = -(lead_ * axisX_ + height * radialX_);
    const double discriminant = b * b - 4 * a * c;
    const double limit = std::sqrt(1 - ratio * ratio);  // sin reach
    EnvelopeTurns turns;
    if (discriminant >= 0) {
        // The two roots without cancellation.
        const double q = -0.5 * (b + std::copysign(std::sqrt(discriminant), b));
        for (const double sine : {q / a, c / q})
            if (std::fabs(sine) < limit) turns.sines[turns.count++] = sine;
    }
    turns.largest = turns.count == 1 && sign_ * (2 * a * turns.sines[0] + b) > 0;
    return turns;
}

double ThreadRack::FlankSlope(double v) const {
    if (flank_) return std::numeric_limits<double>::quiet_NaN();
    const double height = meanRadius_ + v;
    const double ratio = std::min(1.0, height / junctionR_);
    // At the outermost point's turn du / dtau = 0, so du / dv is that of the point turned
    // as it is (the envelope theorem): sign tan tau X - S A / cos tau, with R = h / cos tau.
    const auto held = [&](double sine, double cosine) {
        return (sign_ * sine * radialX_ - axialSlope_ * axisX_) / cosine;
    };
    if (ratio == 1) return held(0, 1);
    const EnvelopeTurns turns = TurnsAt(height, ratio);
    // Where an end of the reach may count, the turn there moves with v.
    if (!turns.largest) return std::numeric_limits<double>::quiet_NaN();
    const double sine = turns.sines[0];
    return held(sine, std::sqrt(1 - sine * sine));
}

ThreadRack::Support ThreadRack::SupportAt(double sinOmega, double cosOmega, double tau) const {
    // Along the direction n = (sin omega, cos omega), a point of the rounding at angle theta
    // about its centre reaches A R + B w plus terms that do not depend on theta: the most at
    // the direction (A, B), or at the end of the rounding nearest to it.
    const double sinTau = std::sin(tau);
    const double cosTau = std::cos(tau);
    const double a = sign_ * sinOmega * sinTau * radialX_ + cosOmega * cosTau;
    const double b = sinOmega * axisX_;
    const double beyond = flankEndCos_ * std::fabs(b) - flankEndSin_ * a;  // past an end
    const bool atFlank = !std::signbit(b) && beyond >= 0;
    double cosTheta = flankEndCos_;
    double sinTheta = std::copysign(flankEndSin_, b);
    if (!(beyond >= 0)) {
        const double length = std::hypot(a, b);
        cosTheta = a / length;
        sinTheta = b / length;
    }
    const double radius = tipCentreR_ + tipRadius_ * cosTheta;
    const double axial = tipCentreW_ + tipRadius_ * sinTheta;
    const Projected p = Project(radius, sinTau, cosTau, tau, axial);
    return {{p.u, p.v, atFlank}, beyond, radius, sinTau, cosTau};
}

ThreadRack::Support ThreadRack::BestSupport(double omega) const {
    const double sinOmega = std::sin(omega);
    const double cosOmega = std::cos(omega);
    const auto along = [&](double tau) {
        const RackPoint p = SupportAt(sinOmega, cosOmega, tau).point;
        return p.u * sinOmega + p.v * cosOmega;
    };
    // Its slope, the rounding's point held (it is the farthest: its own move does not count),
    // from du / dtau = sign (R cos tau X + L A) and dv / dtau = -R sin tau.
    const auto slope = [&](double tau) {
        const Support s = SupportAt(sinOmega, cosOmega, tau);
        return sinOmega * sign_ * (s.radius * s.cosTau * radialX_ + lead_ * axisX_) -
               cosOmega * s.radius * s.sinTau;
    };
    const Extremum best = LargestValueBySlope(along, slope, -reach_, reach_, sampling_.coarse,
                                              sampling_.tolerance);
    return SupportAt(sinOmega, cosOmega, best.at);
}

RackPoint ThreadRack::TipSupport(double omega) const {
    return BestSupport(omega).point;
}

const char* CodeName(WheelProblem problem) {
    switch (problem) {
        case WheelProblem::None: return "None";
        case WheelProblem::NoOutline: return "NoOutline";
        case WheelProblem::HobOutOfRange: return "HobOutOfRange";
        case WheelProblem::RootCutsTips: return "RootCutsTips";
        case WheelProblem::NotConverging: return "NotConverging";
        case WheelProblem::PointedTeeth: return "PointedTeeth";
        case WheelProblem::FilletNotTraced: return "FilletNotTraced";
        case WheelProblem::Cancelled: return "Cancelled";
    }
    return "?";
}

std::ostream& operator<<(std::ostream& out, WheelProblem problem) {
    return out << CodeName(problem);
}

RackCheck RackProblem(const design::HobDesign& d) {
    for (design::ProfileSection section :
         {design::ProfileSection::Normal, design::ProfileSection::Axial}) {
        const design::ProfileOutline outline = design::BuildProfileOutline(d, section, 1);
        if (!outline.built()) return {WheelProblem::NoOutline, outline.problem};
    }
    if (!(d.Zk > 0) || !(d.Dm0 > 2 * d.Hf0) || !(d.GammaM0 > 0 && d.GammaM0 < 45))
        return {WheelProblem::HobOutOfRange, {}};
    if (FlankReach(d, d.AlphaN0) < d.HeightFactor * d.Module ||
        FlankReach(d, d.AlphaX0) < d.HeightFactor * d.Module)
        return {WheelProblem::RootCutsTips, {}};
    return {};
}

}  // namespace generation
