#pragma once

#include "design/ToleranceParameters.h"

// The sign written before a tolerance value: with the value in the list and on the sheet,
// in a label of its own on the window's tab sheet. nullptr: none.
constexpr const char* signText(design::ToleranceSign sign) {
    switch (sign) {
        case design::ToleranceSign::PlusMinus:
            return "±";
        case design::ToleranceSign::Minus:
            return "-";
        case design::ToleranceSign::None:
            break;
    }
    return nullptr;
}
