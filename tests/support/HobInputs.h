#pragma once

#include <ostream>

#include "design/MainDimensions.h"

inline constexpr int Ground = 10;
inline constexpr int Unground = 15;
inline constexpr int RightHand = -1;
inline constexpr int LeftHand = 1;

// The inputs of a design as the input and hob type windows leave them in the record.
struct HobInput {
    int hobType;
    double module;
    int zk;
    double heightFactor;
    int reliefAngle;
    int grindCode;
    int hand = RightHand;
    const char* name = nullptr;  // names the case in test listings
};

inline void PrintTo(const HobInput& input, std::ostream* os) {
    if (input.name != nullptr) {
        *os << input.name;
    } else {
        *os << "type " << input.hobType << ", m " << input.module << ", z " << input.zk;
    }
}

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

// The designs of the calculations' own examples.
inline constexpr HobInput PrecisionModule1{.hobType = 1,
                                           .module = 1,
                                           .zk = 17,
                                           .heightFactor = 1,
                                           .reliefAngle = 10,
                                           .grindCode = Ground,
                                           .name = "type 1, m 1, z 17"};
inline constexpr HobInput AssembledModule25{.hobType = 3,
                                            .module = 25,
                                            .zk = 150,
                                            .heightFactor = 0.8,
                                            .reliefAngle = 12,
                                            .grindCode = Ground,
                                            .name = "type 3, m 25, z 150"};
