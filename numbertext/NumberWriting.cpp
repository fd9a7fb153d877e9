#include "numbertext/NumberWriting.h"

#include <charconv>
#include <cmath>
#include <stdexcept>
#include <string>
#include <string_view>

namespace numtext {
namespace {

constexpr int SignificantDigits = 15;
// Rounded values from 1E15 up or below 1E-5 are written with an exponent.
constexpr int LargestPlainExponent = 14;
constexpr int SmallestPlainExponent = -5;

struct Decimal {
    bool negative;
    std::string digits;  // significant digits, no trailing zeros, at least one
    int exponent;        // of the first digit
};

// The value correctly rounded to 15 significant digits. to_chars, unlike printf, ignores
// the locale, which the GUI sets from the environment and may have a decimal comma.
Decimal RoundedDecimal(double value) {
    char text[32];
    const char* end = std::to_chars(text, text + sizeof text, std::abs(value),
                                    std::chars_format::scientific, SignificantDigits - 1)
                          .ptr;
    const std::string_view written(text, end - text);
    const std::size_t exponentMark = written.find('e');
    Decimal decimal{std::signbit(value), {}, 0};
    const char* exponentText = text + exponentMark + 1;
    if (*exponentText == '+') ++exponentText;  // from_chars takes a minus only
    std::from_chars(exponentText, end, decimal.exponent);
    for (char c : written.substr(0, exponentMark)) {
        if (c != '.') decimal.digits += c;
    }
    decimal.digits.erase(decimal.digits.find_last_not_of('0') + 1);
    return decimal;
}

std::string PlainForm(const Decimal& decimal) {
    const std::string& digits = decimal.digits;
    const int length = static_cast<int>(digits.size());
    if (decimal.exponent < 0) return "0," + std::string(-decimal.exponent - 1, '0') + digits;
    const int wholeDigits = decimal.exponent + 1;
    if (length <= wholeDigits) return digits + std::string(wholeDigits - length, '0');
    return digits.substr(0, wholeDigits) + "," + digits.substr(wholeDigits);
}

std::string ExponentForm(const Decimal& decimal) {
    std::string mantissa = decimal.digits.substr(0, 1);
    if (decimal.digits.size() > 1) mantissa += "," + decimal.digits.substr(1);
    return mantissa + "E" + std::to_string(decimal.exponent);
}

std::string NonFiniteText(double value) {
    if (std::isnan(value)) return "NAN";
    return value < 0 ? "-INF" : "INF";
}

// A text as shown, or the error when it is no plain decimal.
std::string Shown(double value, std::string text) {
    if (!std::isfinite(value) || text.find('E') != std::string::npos)
        throw std::domain_error(InvalidOperationMessage);
    return text;
}

std::string AngleText(double degrees, double minutes, std::string_view separator) {
    return GeneralFormat(degrees) + std::string(separator) + (minutes <= 9 ? "0" : "") +
           GeneralFormat(minutes) + "'";
}

}  // namespace

std::string GeneralFormat(double value) {
    if (!std::isfinite(value)) return NonFiniteText(value);
    if (value == 0) return "0";
    const Decimal decimal = RoundedDecimal(value);
    const bool exponentForm =
        decimal.exponent > LargestPlainExponent || decimal.exponent < SmallestPlainExponent;
    return (decimal.negative ? "-" : "") +
           (exponentForm ? ExponentForm(decimal) : PlainForm(decimal));
}

std::string SheetNumberFormat(double value, int places) {
    const std::string text = GeneralFormat(value);
    // An exponent is never cut: a value of 1E15 or more has no places to lose, and one
    // below 1E-5 has no digit within the places kept.
    if (const std::size_t exponent = text.find('E'); exponent != std::string::npos)
        return text[exponent + 1] == '-' ? "0" : text;
    const std::size_t comma = text.find(',');
    if (comma == std::string::npos) return text;
    return text.substr(0, comma + 1 + places);
}

std::string ShownGeneralFormat(double value) {
    return Shown(value, GeneralFormat(value));
}

std::string ShownSheetNumberFormat(double value, int places) {
    return Shown(value, SheetNumberFormat(value, places));
}

std::string ScreenAngleText(double degrees, double minutes) {
    return AngleText(degrees, minutes, "   ");
}

std::string PrintAngleText(double degrees, double minutes) {
    return AngleText(degrees, minutes, "°");
}

}  // namespace numtext
