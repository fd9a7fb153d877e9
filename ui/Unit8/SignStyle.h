#pragma once

#include "design/ToleranceParameters.h"

// The sign written before a value, on its sheet in its own label and in the list with it.
struct SignStyle {
    const char* text;  // nullptr: none
    int pixels;        // the sheet's font
    int top;
};

constexpr SignStyle signStyle(design::ToleranceSign sign) {
    switch (sign) {
        case design::ToleranceSign::PlusMinus:
            return {"±", 24, 178};
        case design::ToleranceSign::Minus:
            return {"-", 32, 171};
        case design::ToleranceSign::None:
            break;
    }
    return {nullptr, 0, 0};
}
