#pragma once

#include <cmath>
#include <numbers>

#include "design/HobDesign.h"

namespace generation {

// The nominal pressure angle of the wheel, radians.
inline constexpr double NominalPressureAngle = 20 * std::numbers::pi / 180;

// The involute function, tan a - a.
inline double Involute(double angle) {
    return std::tan(angle) - angle;
}

// The pressure angle at `radius` of an involute of the base circle `base`.
inline double PressureAngleAt(double base, double radius) {
    return std::acos(std::min(1.0, base / radius));
}

// The spur wheel of the input data: no profile shift, the hob's pitch line rolling on the
// reference circle. Radii in mm.
struct Wheel {
    double module = 0.0;
    int teeth = 0;
    double heightFactor = 0.0;

    double reference() const { return module * teeth / 2; }
    double tip() const { return reference() + heightFactor * module; }
    // The base circle of the nominal 20 degree involute, the base of the roll lengths.
    double nominalBase() const { return reference() * std::cos(NominalPressureAngle); }
    double pitchAngle() const { return 2 * std::numbers::pi / teeth; }
    // The angle at `radius` of the nominal 20 degree involute that has `referenceAngle` on
    // the reference circle, both measured the same way from the space's middle.
    double nominalFlankAngle(double referenceAngle, double radius) const {
        return referenceAngle - Involute(NominalPressureAngle) +
               Involute(PressureAngleAt(nominalBase(), radius));
    }
};

inline Wheel WheelOf(const design::HobDesign& d) {
    return {d.Module, d.Zk, d.HeightFactor};
}

}  // namespace generation
