/*
 * Computes the main dimensions of the hob into the design record, in four steps that must run in
 * this order because later ones read fields written earlier. Flutes and relief amount come from
 * tables and give the outer diameter; the tooth height then enters the lengths and the flute
 * depth, and the last step derives the bore and collar diameters.
 */
#include "MainDimensions.h"

#include <cmath>
#include <cstdint>

#include "MainDimensionTables.h"
#include "Numerics.h"
#include "ResultChecks.h"

namespace design {
namespace {

using numerics::Pi;
using numerics::Rounded;


void AssignFlutesAndRelief(HobDesign& d) {
    const auto ofTypeAndModule = [&d](const auto& row) { return row.matches(d.HobType, d.Module); };
    if (const auto* row = LastMatch(tables::FluteCount, ofTypeAndModule)) d.Z0 = row->value;
    if (const auto* row = LastMatch(tables::ReliefAmount, ofTypeAndModule)) d.K = row->value;
}

void CalculateDiametersAndLeadAngle(HobDesign& d) {
    const double relief = static_cast<double>(numerics::ToRadians(d.ReliefAngle));
    const long double tangent = sinl(relief) / cosl(relief);
    // The relief amount over one flute pitch, Pi * Da0 / Z0, is the tangent of the relief angle,
    // solved here for Da0: 12 flutes, K = 3 and 9 degrees give about 72.35 mm.
    d.Da0 = StoredReal(static_cast<long double>(d.Z0) * d.K / (tangent * Pi));

    d.Ha0 = StoredReal((d.HeightFactor + 0.25L) * d.Module);
    d.Hf0 = d.Ha0;
    d.H0 = StoredReal(static_cast<long double>(d.Ha0) + d.Hf0);

    d.Dm0 = StoredReal(d.Da0 - 2.0L * d.Ha0 - 0.3L * d.K);

    const long double ratio = static_cast<long double>(d.Module) / d.Dm0;
    d.GammaM0 = StoredReal(numerics::ToDegrees(asinl(ratio)));
    const numerics::DegreesAndMinutes leadAngle = numerics::SplitDegrees(d.GammaM0);
    d.GammaM0Deg = leadAngle.degrees;
    d.GammaM0Min = leadAngle.minutes;

    // The tangent of the ratio itself, taken as radians, not of the lead angle.
    d.Pz0 = StoredReal(Rounded(Pi * d.Dm0 / tanl(ratio)));
}

void CalculateThicknessAndLengths(HobDesign& d) {
    const auto ofModule = [&d](const auto& row) { return row.band.holds(d.Module); };
    double allowance = 0.0;  // every module of 1 to 25 has its row
    if (const auto* row = LastMatch(tables::ThicknessAllowance, ofModule)) allowance = row->value;
    d.Sn0 = StoredReal(Pi * d.Module / 2.0L + allowance);

    const long double m = d.Module;
    const long double h0 = d.H0;
    // For module 2, 20 teeth and H0 = 5 the root is 19.36, and with Sn0 = 3.24 and Pi * m = 6.28
    // the sum is about 28.89 before rounding. H0 must not exceed 2 * m * Zk, or the root has no
    // real value.
    d.Lr = RoundedInteger(sqrtl(h0 * (2.0L * m * d.Zk - h0)) + d.Sn0 + Pi * m);

    if (const auto* row = LastMatch(tables::CollarLength, ofModule)) d.Lb = row->value;
    d.L = CheckedSum(d.Lr, CheckedProduct(2, d.Lb));
}

void CalculateFluteAndBores(HobDesign& d) {
    const long double k = d.K;
    // With K = 3 and H0 = 5 a ground profile gives 9.6 and an unground one 9. Any other code keeps
    // the earlier Hk, which D1 below then uses.
    if (d.GrindCode == grind::Ground) {
        d.Hk = StoredReal((1.4L * k + k) / 2.0L + d.H0 + 1.0L);
    } else if (d.GrindCode == grind::Unground) {
        d.Hk = StoredReal(d.H0 + k + 1.0L);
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
