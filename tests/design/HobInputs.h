#pragma once

#include "design/MainDimensions.h"

// The inputs of a design as the input and hob type windows leave them in the record.
struct HobInput {
    int hobType;
    double module;
    int zk;
    double heightFactor;
    int reliefAngle;
    int grindCode;
    int hand = -1;
};

inline constexpr int Ground = 10;
inline constexpr int Unground = 15;
inline constexpr int RightHand = -1;
inline constexpr int LeftHand = 1;

inline void Enter(const HobInput& input, design::HobDesign& design) {
    design.HobType = input.hobType;
    design.Module = input.module;
    design.Zk = input.zk;
    design.HeightFactor = input.heightFactor;
    design.ReliefAngle = input.reliefAngle;
    design.GrindCode = input.grindCode;
    design.Hand = input.hand;
}

// A fresh record with the inputs entered and the main dimensions calculated.
inline design::HobDesign WithMainDimensions(const HobInput& input) {
    design::HobDesign design;
    Enter(input, design);
    design::CalculateMainDimensions(design);
    return design;
}
