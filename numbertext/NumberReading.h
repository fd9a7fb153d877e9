#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace numtext {

// Numbers are read with the decimal comma: optional blanks, sign, digits,
// a comma and digits, an exponent, blanks. A trailing comma reads ("5," is 5).
std::optional<double> ReadReal(const std::string& text);

// A decimal 32-bit signed whole number with optional blanks and sign.
std::optional<std::int32_t> ReadWhole(const std::string& text);

}  // namespace numtext
