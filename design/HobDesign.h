#pragma once

#include <cstdint>
#include <string>

#include "Codes.h"

namespace design {

// The one design record of a run. Every window reads and writes it directly;
// the calculations are operations on it. All fields start at zero.
struct HobDesign {
    std::int32_t Degree = 0;         // accuracy degree of the wheel, 7..11
    std::string HobClass;            // "AA", " A", " B", " C", " D"; empty until derived
    double Module = 0.0;             // module of the wheel, mm
    std::int32_t Zk = 0;             // number of teeth of the wheel
    std::string WheelMaterial;       // grade of the wheel material
    std::string HobTypeName;         // type name last printed on the type sheet
    double HeightFactor = 0.0;       // tooth height coefficient, 1 or 0.8
    std::int32_t TypeChoice = 0;     // admissible hob types, a typechoice code
    std::int32_t HobType = 0;        // chosen hob type, a hobtype code
    std::int32_t Hand = 0;           // hand of the thread, a hand code
    std::int32_t Z0 = 0;             // number of flutes
    std::int32_t ReliefAngle = 0;    // relief angle at the tip, whole degrees
    double K = 0.0;                  // relief amount, mm
    double Da0 = 0.0;                // outer diameter, mm
    double Ha0 = 0.0;                // addendum of the hob tooth, mm
    double Hf0 = 0.0;                // root height of the hob tooth, mm
    double H0 = 0.0;                 // full height of the hob tooth, mm
    double Hk = 0.0;                 // depth of the flute, mm
    double AlphaR0 = 0.0;            // right flank angle in the axial section, degrees
    double AlphaL0 = 0.0;            // left flank angle in the axial section, degrees
    double AlphaR0Deg = 0.0;         // whole degrees of AlphaR0
    double AlphaR0Min = 0.0;         // minutes of AlphaR0
    double AlphaL0Deg = 0.0;         // whole degrees of AlphaL0
    double AlphaL0Min = 0.0;         // minutes of AlphaL0
    double Dm0 = 0.0;                // mean design diameter, mm
    double GammaM0 = 0.0;            // lead angle on the mean diameter, degrees
    double GammaM0Deg = 0.0;         // whole degrees of GammaM0
    double GammaM0Min = 0.0;         // minutes of GammaM0
    double Pz0 = 0.0;                // lead of the flutes, mm (a whole number)
    double Sn0 = 0.0;                // tooth thickness in the normal section, mm
    double Pn0 = 0.0;                // pitch in the normal section, mm
    double Ra0 = 0.0;                // tip rounding radius, mm
    double Rf0 = 0.0;                // root rounding radius, mm
    double Px0 = 0.0;                // axial pitch, mm
    double ProfileCorrection = 0.0;  // correction of the 20 degree profile angle, degrees
    double AlphaN0 = 0.0;            // corrected normal profile angle, radians
    double AlphaX0 = 0.0;            // axial profile angle before the flank correction, radians
    std::int32_t Lr = 0;             // working length, mm
    std::int32_t Lb = 0;             // collar length, mm
    std::int32_t L = 0;              // overall length, mm
    std::int32_t CancelMark = 0;     // chain cancel, a cancelmark code
    std::int32_t D0 = 0;             // bore diameter, mm
    std::int32_t D1 = 0;             // collar diameter, mm
    std::int32_t GrindCode = 0;      // profile finish, a grind code
};

}  // namespace design
