// The general and the sheet number format of any double: the first eight bytes are the
// double, the next byte (modulo 16) the number of places.
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

#include "FuzzSupport.h"
#include "numbertext/NumberReading.h"
#include "numbertext/NumberWriting.h"

namespace {

using fuzz::Require;

// The value rounded to 15 significant digits by printf and strtod; nullopt when that
// rounding leaves the range of a double.
std::optional<double> Rounded15(double value) {
    // One digit before the point and 14 after it make the 15 significant digits. The longest
    // result, with sign and a three-digit exponent, is 22 characters.
    char text[64];
    std::snprintf(text, sizeof text, "%.14e", value);
    errno = 0;
    const double rounded = std::strtod(text, nullptr);
    // The largest double, about 1.7976931348623157e308, rounds up to 1.79769313486232e308, which
    // strtod can only give as infinity.
    if (std::isinf(rounded)) return std::nullopt;
    return rounded;
}

std::string_view WithoutSign(std::string_view plain) {
    if (!plain.empty() && plain[0] == '-') plain.remove_prefix(1);
    return plain;
}

// Takes the text of a value outside the exponent form; `rounded` is that value at 15 digits, and
// only its magnitude matters here.
void CheckPlainForm(const std::string& text, double rounded, std::string_view input) {
    const std::string_view magnitudeText = WithoutSign(text);
    // Without a comma this is npos, and comma + 1 below wraps to 0: the second search then covers
    // the whole text and again finds none.
    const std::size_t comma = magnitudeText.find(',');
    Require(magnitudeText.find_first_not_of("0123456789,") == std::string_view::npos &&
                magnitudeText.find(',', comma + 1) == std::string_view::npos,
            "the plain form is digits and at most one comma", input);
    if (comma == std::string_view::npos) {
        Require(magnitudeText == "0" || magnitudeText[0] != '0',
                "a whole number has no leading zero", input);
        return;
    }
    Require(magnitudeText.back() != '0' && magnitudeText.back() != ',',
            "a fraction ends with a non-zero digit", input);
    Require(std::fabs(rounded) < 1 ? magnitudeText.substr(0, 2) == "0," : magnitudeText[0] != '0',
            "a value below 1 has one zero before the comma, others none", input);
    std::string_view significant = magnitudeText;
    // Leading zeros and the comma among them are not significant: "0,00123" leaves "123", three
    // digits. "12,5" loses nothing here, and its inner comma is taken off the count below. The min
    // keeps the prefix within the text when no other character is found.
    significant.remove_prefix(std::min(significant.find_first_not_of("0,"), significant.size()));
    const bool commaInside = significant.find(',') != std::string_view::npos;
    Require(significant.size() - (commaInside ? 1 : 0) <= 15,
            "at most 15 significant digits are written", input);
}

void CheckFinite(double value, int places, std::string_view input) {
    const std::string text = numtext::GeneralFormat(value);
    const std::optional<double> rounded = Rounded15(value);
    // Where the rounding overflows there is no double to compare with, so only the checks after
    // this block apply.
    if (rounded) {
        Require(numtext::ReadReal(text) == *rounded,
                "the general format reads back as the value rounded to 15 digits", input);
        const double magnitude = std::fabs(*rounded);
        // The rounded value decides, not the original: 999999999999999.875 rounds to 1e15 and so
        // needs the exponent. Zero is below 1e-5 too and has to be excluded by name.
        const bool exponentForm = magnitude != 0 && (magnitude >= 1e15 || magnitude < 1e-5);
        Require((text.find('E') != std::string::npos) == exponentForm,
                "the exponent form is used exactly from 1E15 up and below 1E-5", input);
        if (!exponentForm) CheckPlainForm(text, *rounded, input);
    }
    Require(text.find('.') == std::string::npos, "the general format writes no point", input);
    // Zero is left out because it has no signed form to compare. For -2.5 the text "-2,5" without
    // its first character must be the text of 2.5.
    if (text != "0")
        Require(numtext::GeneralFormat(-value) == (value < 0 ? text.substr(1) : "-" + text),
                "a negative value is its magnitude with a minus", input);

    const std::string sheet = numtext::SheetNumberFormat(value, places);
    if (const std::size_t exponent = text.find('E'); exponent != std::string::npos) {
        // Cutting after the comma would drop the exponent and change the size of the number, so
        // 1e20 keeps its whole text and 1e-7 becomes "0".
        Require(sheet == (text[exponent + 1] == '-' ? "0" : text),
                "the sheet number format never cuts an exponent: a small value is 0", input);
        return;
    }
    const std::size_t comma = text.find(',');
    Require(text.compare(0, sheet.size(), sheet) == 0,
            "the sheet number format is a prefix of the general format", input);
    // Places are cut, not rounded or padded: with 2 places "2,789" gives 1 + 1 + 2 = 4 characters,
    // "2,78", and "2,5" stays as it is. With 0 places the comma itself remains, "2,".
    Require(comma == std::string::npos ? sheet == text
                                       : sheet.size() == std::min(text.size(), comma + 1 + places),
            "the sheet number format cuts the places after the comma", input);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < sizeof(double)) return 0;
    const std::string_view input = fuzz::Bytes(data, size);
    double value;
    // Copied because the fuzzer's bytes need not be aligned for a double, and reading them through
    // a cast pointer would be undefined.
    std::memcpy(&value, data, sizeof value);
    // An input of exactly eight bytes has no byte for the places and takes 2; bytes after the
    // ninth play no part.
    const int places = size > sizeof value ? data[sizeof value] % 16 : 2;

    if (std::isfinite(value)) {
        CheckFinite(value, places, input);
    } else {
        const std::string text = numtext::GeneralFormat(value);
        Require(!numtext::ReadReal(text), "an infinity or NaN does not read back", input);
        Require(numtext::SheetNumberFormat(value, places) == text,
                "an infinity or NaN keeps its text on the sheet", input);
    }
    return 0;
}
