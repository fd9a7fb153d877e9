#pragma once

#include "design/ToleranceParameters.h"
#include "sheets/ToleranceSigns.h"

// The sign written before a value on its tab sheet, in its own label.
struct SignStyle {
    const char* text;  // nullptr: none
    int pixels;        // the sheet's font
    int top;
};

constexpr SignStyle signStyle(design::ToleranceSign sign) {
    switch (sign) {
        case design::ToleranceSign::PlusMinus:
            return {signText(sign), 24, 178};
        case design::ToleranceSign::Minus:
            return {signText(sign), 32, 171};
        case design::ToleranceSign::None:
            break;
    }
    return {nullptr, 0, 0};
}
