#include "HobClass.h"

namespace design {

void DeriveHobClass(HobDesign& design) {
    switch (design.Degree) {
        case 7:
            design.HobClass = "AA";
            break;
        case 8:
            design.HobClass = " A";
            break;
        case 9:
            design.HobClass = " B";
            break;
        case 10:
            design.HobClass = " C";
            break;
        case 11:
            design.HobClass = " D";
            break;
        default:
            break;  // the class of an earlier derivation stays
    }
}

int DeriveTypeChoice(const HobDesign& design) {
    const std::string& hobClass = design.HobClass;
    const double m = design.Module;
    if (hobClass == "AA") {
        if (m <= 10.0) return 4;
        if (m <= 20.0) return 2;
        return 0;
    }
    if (hobClass == " A") {
        if (m < 8.0) return 2;
        if (m <= 20.0) return 5;
        return 3;
    }
    if (hobClass == " B" || hobClass == " C" || hobClass == " D") {
        if (m < 8.0) return 2;
        if (m <= 14.0) return 5;
        return 3;
    }
    return 0;
}

TypeOffer TypeSelection(int TypeChoice, int HobType) {
    TypeOffer offer;  // code 0 and unknown codes: no type admissible, none selected
    switch (TypeChoice) {
        case 2:
            offer = {{false, true, false}, 2};
            break;
        case 3:
            offer = {{false, false, true}, 3};
            break;
        case 4:
            offer = {{true, true, false}, 1};
            break;
        case 5:
            offer = {{false, true, true}, 2};
            break;
        default:
            break;
    }
    // A type confirmed in the type window wins over the preselected one.
    if (HobType >= 1 && HobType <= 3) offer.selected = HobType;
    return offer;
}

}  // namespace design
