#pragma once

#include <QString>
#include <array>

#include "design/Tolerances.h"

// How the window writes one parameter's value: on its tab sheet and in the list.
struct ParameterValue {
    QString sheet;        // the value label of the tab sheet: the number, or "_"
    QString list;         // the list and the printout: with the sign, or "-"
    bool present = true;  // false: the class has no value for this parameter
};

// The seventeen parameters in the order of the list. Parameters 11 to 17 may lack a
// value (a tabulated 0); the flute direction is listed as "±n", the tooth thickness "-n".
std::array<ParameterValue, 17> parameterValues(const design::ToleranceList& list);

// The first parameter that may lack a value.
constexpr int FirstOptionalParameter = 11;
