/*
 * Works out which hob types the user may choose. DeriveHobClass turns the accuracy degree into a
 * class, DeriveTypeChoice turns class and module into a code, and TypeSelection turns that code
 * into flags and a preselected type. The classes are compared as whole strings, so the padding
 * blank in " A" counts.
 */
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

// " A" gives "A" and "AA" stays as it is. An empty class needs its own case, because substr would
// throw when given npos as the start.
std::string ClassLetters(const HobDesign& design) {
    const std::size_t first = design.HobClass.find_first_not_of(' ');
    return first == std::string::npos ? std::string() : design.HobClass.substr(first);
}

// The module limits differ by class: at 16 mm class " A" still admits solid or assembled, while "
// B" admits assembled only. An empty class matches no branch and gives None.
int DeriveTypeChoice(const HobDesign& design) {
    const std::string& hobClass = design.HobClass;
    const double m = design.Module;
    if (hobClass == "AA") {
        if (m <= 10.0) return typechoice::PrecisionOrSolid;
        if (m <= 20.0) return typechoice::Solid;
        return typechoice::None;
    }
    if (hobClass == " A") {
        if (m < 8.0) return typechoice::Solid;
        if (m <= 20.0) return typechoice::SolidOrAssembled;
        return typechoice::Assembled;
    }
    if (hobClass == " B" || hobClass == " C" || hobClass == " D") {
        if (m < 8.0) return typechoice::Solid;
        if (m <= 14.0) return typechoice::SolidOrAssembled;
        return typechoice::Assembled;
    }
    return typechoice::None;
}

void BeginHobTypeStep(HobDesign& design) {
    // The class must be derived first, because DeriveTypeChoice reads it from the record.
    DeriveHobClass(design);
    design.TypeChoice = DeriveTypeChoice(design);
    design.CancelMark = cancelmark::Clear;
}

TypeOffer TypeSelection(int TypeChoice, int HobType) {
    TypeOffer offer;  // code 0 and unknown codes: no type admissible, none selected
    switch (TypeChoice) {
        case typechoice::Solid:
            offer = {{false, true, false}, hobtype::Solid};
            break;
        case typechoice::Assembled:
            offer = {{false, false, true}, hobtype::Assembled};
            break;
        case typechoice::PrecisionOrSolid:
            offer = {{true, true, false}, hobtype::Precision};
            break;
        case typechoice::SolidOrAssembled:
            offer = {{false, true, true}, hobtype::Solid};
            break;
        default:
            break;
    }
    // A type confirmed in the type window wins over the preselected one.
    if (hobtype::IsChosen(HobType)) offer.selected = HobType;
    return offer;
}

}  // namespace design
