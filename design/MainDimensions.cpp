#include "MainDimensions.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>

#include "MainDimensionTables.h"
#include "Numerics.h"

namespace design {
namespace {

using numerics::Pi;
using numerics::Rounded;


// A step window still open behind the input window recomputes from whatever the input
// checks stored before refusing (a number of teeth of 1, say), where the working length
// has no real root. Such a length is the arithmetic's invalid operation, reported as an
// error, never a garbage integer.
std::int32_t RoundedInteger(long double value) {
    const long double rounded = Rounded(value);
    if (!(rounded >= std::numeric_limits<std::int32_t>::min() &&
          rounded <= std::numeric_limits<std::int32_t>::max())) {
        throw std::domain_error(InvalidOperationMessage);
    }
    return static_cast<std::int32_t>(rounded);
}

void AssignFlutesAndRelief(HobDesign& d) {
    const auto ofTypeAndModule = [&d](const auto& row) { return row.matches(d.HobType, d.Module); };
    if (const auto* row = LastMatch(tables::FluteCount, ofTypeAndModule)) d.Z0 = row->value;
    if (const auto* row = LastMatch(tables::ReliefAmount, ofTypeAndModule)) d.K = row->value;
}

void CalculateDiametersAndLeadAngle(HobDesign& d) {
    const double relief = static_cast<double>(numerics::ToRadians(d.ReliefAngle));
    const long double tangent = sinl(relief) / cosl(relief);
    d.Da0 = static_cast<double>(static_cast<long double>(d.Z0) * d.K / (tangent * Pi));

    d.Ha0 = static_cast<double>((d.HeightFactor + 0.25L) * d.Module);
    d.Hf0 = d.Ha0;
    d.H0 = static_cast<double>(static_cast<long double>(d.Ha0) + d.Hf0);

    d.Dm0 = static_cast<double>(d.Da0 - 2.0L * d.Ha0 - 0.3L * d.K);

    const long double ratio = static_cast<long double>(d.Module) / d.Dm0;
    d.GammaM0 = static_cast<double>(numerics::ToDegrees(asinl(ratio)));
    const numerics::DegreesAndMinutes leadAngle = numerics::SplitDegrees(d.GammaM0);
    d.GammaM0Deg = leadAngle.degrees;
    d.GammaM0Min = leadAngle.minutes;

    // The tangent of the ratio itself, taken as radians, not of the lead angle.
    d.Pz0 = static_cast<double>(Rounded(Pi * d.Dm0 / tanl(ratio)));
}

void CalculateThicknessAndLengths(HobDesign& d) {
    const auto ofModule = [&d](const auto& row) { return row.band.holds(d.Module); };
    double allowance = 0.0;  // every module of 1 to 25 has its row
    if (const auto* row = LastMatch(tables::ThicknessAllowance, ofModule)) allowance = row->value;
    d.Sn0 = static_cast<double>(Pi * d.Module / 2.0L + allowance);

    const long double m = d.Module;
    const long double h0 = d.H0;
    d.Lr = RoundedInteger(sqrtl(h0 * (2.0L * m * d.Zk - h0)) + d.Sn0 + Pi * m);

    if (const auto* row = LastMatch(tables::CollarLength, ofModule)) d.Lb = row->value;
    d.L = d.Lr + 2 * d.Lb;
}

void CalculateFluteAndBores(HobDesign& d) {
    const long double k = d.K;
    if (d.GrindCode == grind::Ground) {
        d.Hk = static_cast<double>((1.4L * k + k) / 2.0L + d.H0 + 1.0L);
    } else if (d.GrindCode == grind::Unground) {
        d.Hk = static_cast<double>(d.H0 + k + 1.0L);
    }

    d.D0 = RoundedInteger(0.32L * d.Da0);
    d.D1 = RoundedInteger(d.Da0 - 2.0L * d.Hk - 1.5L);
}

}  // namespace

void CalculateMainDimensions(HobDesign& design) {
    AssignFlutesAndRelief(design);
    CalculateDiametersAndLeadAngle(design);
    CalculateThicknessAndLengths(design);
    CalculateFluteAndBores(design);
}

}  // namespace design
