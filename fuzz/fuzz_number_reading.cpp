// The comma-decimal reading of real and whole numbers against plain reference readings.
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "FuzzSupport.h"
#include "numbertext/NumberReading.h"

namespace {

using fuzz::Require;

std::string_view TrimBlanks(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// What a reference reading says: a number, not a number, or no opinion (range limits).
struct Reference {
    bool decided = true;
    std::optional<double> value;
};

// The comma turned into a point and read by strtod, which only ever sees the characters of
// the comma grammar: no letters but the exponent, so no "inf" or hex form can slip in.
Reference ReferenceReal(std::string_view text) {
    if (text.find_first_not_of(" +-0123456789,eE") != std::string_view::npos) return {};
    std::string pointForm(TrimBlanks(text));
    if (pointForm.empty()) return {};
    for (char& c : pointForm) {
        if (c == ',') c = '.';
    }
    errno = 0;
    char* end = nullptr;
    const double value = std::strtod(pointForm.c_str(), &end);
    if (end != pointForm.c_str() + pointForm.size()) return {};
    if (errno == ERANGE) return {false, {}};
    return {true, value};
}

// Leading blanks, one sign, digits; the value by its digit count and then by comparison.
std::optional<std::int64_t> ReferenceWhole(std::string_view text) {
    text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));
    bool negative = false;
    if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
        negative = text[0] == '-';
        text.remove_prefix(1);
    }
    if (text.empty() || text.find_first_not_of("0123456789") != std::string_view::npos) return {};
    text.remove_prefix(std::min(text.find_first_not_of('0'), text.size() - 1));
    if (text.size() > 10) return {};
    const std::int64_t magnitude = std::stoll(std::string(text));
    const std::int64_t value = negative ? -magnitude : magnitude;
    if (value < INT32_MIN || value > INT32_MAX) return {};
    return value;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input = fuzz::Bytes(data, size);
    const std::string text(input);

    const std::optional<double> real = numtext::ReadReal(text);
    const Reference reference = ReferenceReal(text);
    if (reference.decided) {
        Require(real.has_value() == reference.value.has_value(),
                "ReadReal accepts exactly the texts of the comma grammar", input);
        if (real) {
            Require(*real == *reference.value, "ReadReal rounds like strtod", input);
            Require(std::signbit(*real) == std::signbit(*reference.value),
                    "ReadReal keeps the sign of zero", input);
        }
    }
    if (real) Require(std::isfinite(*real), "ReadReal gives finite numbers only", input);

    const std::optional<std::int32_t> whole = numtext::ReadWhole(text);
    const std::optional<std::int64_t> referenceWhole = ReferenceWhole(input);
    Require(whole.has_value() == referenceWhole.has_value(),
            "ReadWhole accepts exactly the 32-bit decimal texts", input);
    if (whole) {
        Require(*whole == *referenceWhole, "ReadWhole reads the value", input);
        Require(real && *real == *whole, "a whole number reads as the same real number", input);
    }
    return 0;
}
