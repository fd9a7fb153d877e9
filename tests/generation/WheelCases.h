#pragma once

// Designs over the whole range: the smallest and the largest module, 17 and 150 teeth, both
// height factors and every row of the profile correction by lead angle.

#include "support/ProfiledDesign.h"
#include "wording/CoreWords.h"

inline constexpr HobInput WheelCases[] = {
    {1, 1, 17, 1, 10, Ground, RightHand, "m1_z17_h1_correction1"},
    {1, 1, 17, 0.8, 10, Ground, RightHand, "m1_z17_h08_correction1"},
    {1, 1, 150, 1, 9, Ground, LeftHand, "m1_z150_h1_correction1"},
    {1, 10, 30, 1, 12, Unground, RightHand, "m10_z30_h1_correction15"},
    {2, 4, 40, 1, 12, Ground, RightHand, "m4_z40_h1_correction2"},
    {2, 5, 17, 0.8, 12, Ground, RightHand, "m5_z17_h08_correction25"},
    {2, 16, 150, 1, 9, Ground, RightHand, "m16_z150_h1_correction35"},
    {2, 20, 17, 1, 9, Unground, RightHand, "m20_z17_h1_correction4"},
    {2, 8, 150, 0.8, 12, Ground, LeftHand, "m8_z150_h08_correction5"},
    {2, 10, 40, 1, 12, Ground, RightHand, "m10_z40_h1_correction6"},
    {3, 25, 150, 0.8, 12, Ground, RightHand, "m25_z150_h08_correction6"},
    {3, 25, 17, 1, 12, Ground, RightHand, "m25_z17_h1_correction6"},
};

// Why a simulation gave no wheel, in the words the user reads.
inline std::string Words(const generation::WheelResult& wheel) {
    return wording::wheelProblemWords(wheel);
}
