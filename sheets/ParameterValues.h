#pragma once

#include <QString>
#include <array>

#include "design/ToleranceParameters.h"

// How the window writes one parameter's value: on its tab sheet and in the list.
struct ParameterValue {
    QString sheet;        // the value label of the tab sheet: the value, or "_"
    QString list;         // the list and the printout: with the sign, or "-"
    bool present = true;  // false: the class has no value for this parameter
};

using ParameterValues = std::array<ParameterValue, design::ToleranceParameterCount>;

// Every parameter in the order of the list.
ParameterValues parameterValues(const design::ToleranceList& list);
