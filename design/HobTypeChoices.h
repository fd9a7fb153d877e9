#pragma once

#include <cstdint>
#include <string>

#include "Codes.h"
#include "HobDesign.h"
#include "Outcome.h"

namespace design {

// The hob type window's choices as the user left them.
struct HobTypeTexts {
    std::int32_t checkedType = hobtype::None;  // the checked type button, None for none
    std::string ReliefAngle;                   // the texts of the three option combos
    std::string Hand;
    std::string Profile;
};

// What "Далее >>" does besides storing.
struct HobTypeVerdict {
    Outcome outcome;            // a warning or a conversion error stops the step
    bool closesWindow = false;  // a hand or profile text outside its list closes the window
};

// With no type button checked, the NoAdmissibleType warning: the main dimensions would be
// computed from no flute numbers. Stores HobType, Hand, ReliefAngle and GrindCode in this order. A hand or profile text
// outside its list keeps that field; a relief angle that is not a whole number stops there
// with the conversion error, HobType and Hand stored.
HobTypeVerdict ConfirmHobTypeChoices(const HobTypeTexts& texts, HobDesign& design);

}  // namespace design
