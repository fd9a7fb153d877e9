#pragma once

#include <array>

#include "HobDesign.h"

namespace design {

// HobClass from Degree; a degree outside 7..11 leaves it as it is.
void DeriveHobClass(HobDesign& design);

// The TypeChoice code of HobClass and Module (0, 2, 3, 4 or 5).
int DeriveTypeChoice(const HobDesign& design);

// The hob types a TypeChoice admits and the one selected (0 for none).
struct TypeOffer {
    std::array<bool, 3> admissible{};  // types 1, 2, 3
    int selected = 0;

    bool admits(int type) const { return type >= 1 && type <= 3 && admissible[type - 1]; }
};

TypeOffer TypeSelection(int TypeChoice, int HobType);

}  // namespace design
