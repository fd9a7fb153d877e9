#include "numbertext/NumberReading.h"

#include <charconv>
#include <string_view>

namespace numtext {

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Walks a text from the front; every step takes what it can and says whether it took anything.
class Scanner {
  public:
    explicit Scanner(std::string_view text) : text_(text) {}

    void skipBlanks() {
        while (pos_ < text_.size() && text_[pos_] == ' ') ++pos_;
    }

    bool take(char c) {
        if (pos_ < text_.size() && text_[pos_] == c) {
            ++pos_;
            return true;
        }
        return false;
    }

    // The sign, if any: '-' when negative, '+' otherwise.
    char takeSign() {
        if (take('-')) return '-';
        take('+');
        return '+';
    }

    std::string_view takeDigits() {
        const std::size_t start = pos_;
        while (pos_ < text_.size() && IsDigit(text_[pos_])) ++pos_;
        return text_.substr(start, pos_ - start);
    }

    bool atEnd() const { return pos_ == text_.size(); }

  private:
    std::string_view text_;
    std::size_t pos_ = 0;
};

}  // namespace

std::optional<double> ReadReal(const std::string& text) {
    Scanner scan(text);
    scan.skipBlanks();
    const char sign = scan.takeSign();
    const std::string_view whole = scan.takeDigits();
    std::string_view fraction;
    if (scan.take(',')) fraction = scan.takeDigits();
    if (whole.empty() && fraction.empty()) return std::nullopt;

    // The point form of the same number goes to from_chars: correctly rounded, and unlike strtod
    // deaf to the process locale, which the window library takes from the environment.
    std::string pointForm;
    if (sign == '-') pointForm += '-';
    pointForm += whole.empty() ? std::string_view("0") : whole;
    pointForm += '.';
    pointForm += fraction.empty() ? std::string_view("0") : fraction;

    if (scan.take('E') || scan.take('e')) {
        const char exponentSign = scan.takeSign();
        const std::string_view exponent = scan.takeDigits();
        if (exponent.empty()) return std::nullopt;
        pointForm += 'e';
        pointForm += exponentSign;
        pointForm += exponent;
    }
    scan.skipBlanks();
    if (!scan.atEnd()) return std::nullopt;

    // A value beyond the range of a double (1E400) is refused: no number either.
    double value = 0.0;
    const char* end = pointForm.data() + pointForm.size();
    const auto [last, error] = std::from_chars(pointForm.data(), end, value);
    if (error != std::errc() || last != end) return std::nullopt;
    return value;
}

std::optional<std::int32_t> ReadWhole(const std::string& text) {
    Scanner scan(text);
    scan.skipBlanks();
    const bool negative = scan.takeSign() == '-';
    const std::string_view digits = scan.takeDigits();
    if (digits.empty() || !scan.atEnd()) return std::nullopt;

    // The magnitude may reach 2^31 for the negative bound; beyond it the text is refused at once,
    // so a long digit string cannot overflow the sum.
    constexpr std::int64_t limit = std::int64_t{1} << 31;
    std::int64_t magnitude = 0;
    for (const char digit : digits) {
        magnitude = magnitude * 10 + (digit - '0');
        if (magnitude > limit) return std::nullopt;
    }
    if (!negative && magnitude == limit) return std::nullopt;
    return static_cast<std::int32_t>(negative ? -magnitude : magnitude);
}

}  // namespace numtext
