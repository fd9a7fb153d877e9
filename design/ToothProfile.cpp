#include "ToothProfile.h"

#include <cmath>
#include <limits>

#include "Numerics.h"
#include "ResultChecks.h"

namespace design {
namespace {

using numerics::Pi;

// Correction of the 20 degree profile angle, degrees, for lead angles up to `upTo`;
// the doubles nearest to the fractions of a degree.
struct CorrectionRow {
    double upTo;
    double correction;
};

constexpr CorrectionRow ProfileCorrections[] = {
    {3, 1.0 / 60},   {4, 1.5 / 60},
    {4.5, 2.0 / 60}, {5, 2.5 / 60},
    {5.5, 3.5 / 60}, {6, 4.0 / 60},
    {6.5, 5.0 / 60}, {std::numeric_limits<double>::infinity(), 6.0 / 60},
};

// The rows meet at their bounds, where the smaller correction applies.
void AssignProfileCorrection(HobDesign& d) {
    for (const CorrectionRow& row : ProfileCorrections) {
        if (d.GammaM0 <= row.upTo) {
            d.ProfileCorrection = row.correction;
            return;
        }
    }
}

// The axial flank angle, degrees, of a flank whose cotangent is shifted by `shift`.
double FlankAngle(long double axialCotangent, long double shift) {
    return StoredReal(numerics::ToDegrees(atanl(1.0L / (axialCotangent + shift))));
}

}  // namespace

void CalculateToothProfile(HobDesign& design) {
    HobDesign& d = design;
    const long double m = d.Module;
    d.Pn0 = StoredReal(Pi * m);
    d.Ra0 = StoredReal(0.38L * m);
    d.Rf0 = StoredReal(0.3L * m);

    const long double gamma = numerics::ToRadians(d.GammaM0);
    d.Px0 = StoredReal(d.Pn0 / cosl(gamma));

    AssignProfileCorrection(d);
    d.AlphaN0 = StoredReal(numerics::ToRadians(20.0L + d.ProfileCorrection));
    // Through the reciprocal of the tangent, kept extended: the last bits depend on it.
    d.AlphaX0 = StoredReal(atanl(1.0L / ((1.0L / tanl(d.AlphaN0)) * cosl(gamma))));

    // A right-hand hob (Hand -1) reduces the cotangent of the right flank and raises that of
    // the left one; a left-hand hob the other way round.
    const long double q = static_cast<long double>(d.Z0) * d.K / d.Pz0;
    const long double axialCotangent = 1.0L / tanl(d.AlphaX0);
    d.AlphaR0 = FlankAngle(axialCotangent, d.Hand * q);
    d.AlphaL0 = FlankAngle(axialCotangent, -(d.Hand * q));

    const numerics::DegreesAndMinutes right = numerics::SplitDegrees(d.AlphaR0);
    d.AlphaR0Deg = right.degrees;
    d.AlphaR0Min = right.minutes;
    const numerics::DegreesAndMinutes left = numerics::SplitDegrees(d.AlphaL0);
    d.AlphaL0Deg = left.degrees;
    d.AlphaL0Min = left.minutes;
}

}  // namespace design
