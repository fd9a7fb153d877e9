#pragma once

#include <array>
#include <string>

#include "HobDesign.h"

namespace design {

// HobClass from Degree; a degree outside 7..11 leaves it as it is.
void DeriveHobClass(HobDesign& design);

// HobClass without the blank that pads a one-letter class to two characters ("A", "AA"),
// as texts outside the windows name it.
std::string ClassLetters(const HobDesign& design);

// The typechoice code of HobClass and Module.
int DeriveTypeChoice(const HobDesign& design);

// What the main menu's B2 does before it shows the hob type window: HobClass and
// TypeChoice derived from the record, the chain cancel cleared.
void BeginHobTypeStep(HobDesign& design);

// The hob types a TypeChoice admits and the one selected (hobtype::None for none).
struct TypeOffer {
    std::array<bool, 3> admissible{};  // hobtype::Precision, Solid, Assembled
    int selected = hobtype::None;

    bool admits(int type) const { return hobtype::IsChosen(type) && admissible[type - 1]; }
};

TypeOffer TypeSelection(int TypeChoice, int HobType);

}  // namespace design
