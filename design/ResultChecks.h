#pragma once

#include <cstdint>

#include "numbertext/NumberWriting.h"

namespace design {

// A step window still open behind the input window recomputes from whatever the input
// checks stored before refusing (a module of 26, a number of teeth of 2147483647, a
// module of 0). Such inputs can give a result with no value in its type; it is the
// arithmetic's error, raised as std::domain_error before the result is stored, so what was written
// before stays and no garbage number reaches a window or a sheet.
inline constexpr const char* InvalidOperationMessage = numtext::InvalidOperationMessage;
inline constexpr const char* IntegerOverflowMessage = "Integer overflow";

// The value rounded to the stored double; one that is not finite there throws.
double StoredReal(long double value);

// The value rounded to the nearest integer, halves to even; one outside the 32-bit range
// (or not a number) throws.
std::int32_t RoundedInteger(long double value);

// Whole-number arithmetic on stored integers; a result outside the 32-bit range throws.
std::int32_t CheckedSum(std::int32_t a, std::int32_t b);
std::int32_t CheckedProduct(std::int32_t a, std::int32_t b);

}  // namespace design
