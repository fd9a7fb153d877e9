/*
 * Pins the exact texts of the number and angle writers with tables of values and strings. The
 * general format keeps fifteen significant digits, and the sheet format cuts after a given number
 * of places. Their Shown variants must return the same plain texts, but throw std::domain_error
 * where the text would need an exponent or the value is no number. The angle writers are tested in
 * pairs, screen beside paper, from the same degrees and minutes.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <ostream>
#include <stdexcept>
#include <string>

#include "numbertext/NumberWriting.h"

namespace {

struct GeneralCase {
    double value;
    const char* text;
};
// Names the case in test listings.
void PrintTo(const GeneralCase& c, std::ostream* os) {
    *os << c.text;
}

class GeneralFormatTest : public testing::TestWithParam<GeneralCase> {};

// The fifteen digits are significant ones, not decimals: pi keeps fourteen after the comma,
// 123456.789012345678 only nine. Trailing zeros go, and the comma with them when nothing follows
// it, so 3.0 gives "3". Rounding to fifteen digits also hides binary noise: 0.1 + 0.2 is slightly
// above 0.3 as a double and still gives "0,3".
TEST_P(GeneralFormatTest, WritesFifteenDigitsWithTheComma) {
    EXPECT_EQ(numtext::GeneralFormat(GetParam().value), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(SheetExamples, GeneralFormatTest,
                         testing::Values(GeneralCase{1.125, "1,125"}, GeneralCase{0.8, "0,8"},
                                         GeneralCase{17, "17"}, GeneralCase{3.0, "3"},
                                         GeneralCase{std::numbers::pi, "3,14159265358979"},
                                         GeneralCase{25, "25"}, GeneralCase{1.375, "1,375"},
                                         GeneralCase{86.6508033848983, "86,6508033848983"},
                                         GeneralCase{1.67079632679490, "1,6707963267949"},
                                         GeneralCase{4.5, "4,5"}));

// Binary fractions that lie just beside a short decimal must come out short.
INSTANTIATE_TEST_SUITE_P(
    Rounding, GeneralFormatTest,
    testing::Values(GeneralCase{0.1 + 0.2, "0,3"}, GeneralCase{9.9999999999999995, "10"},
                    GeneralCase{9.999999999999999, "10"}, GeneralCase{0.9999999999999999, "1"},
                    GeneralCase{99.99999999999999, "100"}, GeneralCase{1.0000000000000002, "1"},
                    GeneralCase{2.675, "2,675"},
                    GeneralCase{123456.789012345678, "123456,789012346"},
                    GeneralCase{0.123456789012345678, "0,123456789012346"}));

// Negative zero compares equal to zero but carries a sign bit, which must not reach the text.
// 0.00001 is the smallest magnitude here that is still written without an exponent.
INSTANTIATE_TEST_SUITE_P(SignsAndSmallValues, GeneralFormatTest,
                         testing::Values(GeneralCase{0.0, "0"}, GeneralCase{-0.0, "0"},
                                         GeneralCase{-1.5, "-1,5"}, GeneralCase{-0.25, "-0,25"},
                                         GeneralCase{0.05, "0,05"}, GeneralCase{0.00001, "0,00001"},
                                         GeneralCase{-0.00001, "-0,00001"},
                                         GeneralCase{0.0001234, "0,0001234"}));

// Plain up to fifteen whole digits; beyond, and below 0,00001, the exponent form.
INSTANTIATE_TEST_SUITE_P(
    PowersOfTen, GeneralFormatTest,
    testing::Values(GeneralCase{1000, "1000"}, GeneralCase{1e14, "100000000000000"},
                    GeneralCase{1e15 - 1, "999999999999999"}, GeneralCase{1e15, "1E15"},
                    GeneralCase{999999999999999.9, "1E15"},
                    GeneralCase{999999999999999.4, "999999999999999"},
                    GeneralCase{1.5e20, "1,5E20"}, GeneralCase{-2e16, "-2E16"},
                    GeneralCase{1.5e-6, "1,5E-6"}, GeneralCase{9.999999999999999e-6, "0,00001"},
                    GeneralCase{9.9e-6, "9,9E-6"}, GeneralCase{1e-300, "1E-300"}));

// Infinity keeps its sign in the text.
TEST(GeneralFormat, NamesValuesThatAreNotNumbers) {
    EXPECT_EQ(numtext::GeneralFormat(std::numeric_limits<double>::infinity()), "INF");
    EXPECT_EQ(numtext::GeneralFormat(-std::numeric_limits<double>::infinity()), "-INF");
    EXPECT_EQ(numtext::GeneralFormat(std::nan("")), "NAN");
}

// `places` is the most digits allowed after the comma, not a fixed width.
struct SheetCase {
    double value;
    int places;
    const char* text;
};
void PrintTo(const SheetCase& c, std::ostream* os) {
    *os << c.text;
}

class SheetNumberFormatTest : public testing::TestWithParam<SheetCase> {};

// Nothing is padded: 7.1 with two places stays "7,1" and 12 stays "12". The cut goes towards zero
// for both signs, so 2.999 gives "2,99" and -1.256 gives "-1,25".
TEST_P(SheetNumberFormatTest, CutsAfterTheCommaWithoutRounding) {
    EXPECT_EQ(numtext::SheetNumberFormat(GetParam().value, GetParam().places), GetParam().text);
}

// 100 and 1000 have no comma to cut after, and their zeros belong to the number, so they must
// survive whole.
INSTANTIATE_TEST_SUITE_P(
    Examples, SheetNumberFormatTest,
    testing::Values(SheetCase{86.6508033848983, 2, "86,65"}, SheetCase{2.999, 2, "2,99"},
                    SheetCase{9.999, 2, "9,99"}, SheetCase{std::numbers::pi, 3, "3,141"},
                    SheetCase{7.1, 2, "7,1"}, SheetCase{3.5, 3, "3,5"}, SheetCase{12, 2, "12"},
                    SheetCase{100, 2, "100"}, SheetCase{1000, 2, "1000"},
                    SheetCase{0.999, 2, "0,99"}, SheetCase{-1.256, 2, "-1,25"},
                    SheetCase{9.9999999999999995, 2, "10"}, SheetCase{2.25, 2, "2,25"}));

// The exponent forms are never cut: a value too small for the places is 0, and a large
// one keeps its exponent (the height of the tooth of a module of 1E-16 is 2.5E-16).
INSTANTIATE_TEST_SUITE_P(ExponentForms, SheetNumberFormatTest,
                         testing::Values(SheetCase{2.5e-16, 2, "0"}, SheetCase{-2.5e-16, 3, "0"},
                                         SheetCase{1e-300, 2, "0"}, SheetCase{9.9e-6, 3, "0"},
                                         SheetCase{1.5e20, 2, "1,5E20"},
                                         SheetCase{1e300, 3, "1E300"},
                                         SheetCase{-2.123456e16, 2, "-2,123456E16"}));

// What windows and sheets show: every plain text of the two formats as it is, and no
// text at all, but the error, for a value whose format needs an exponent or is no number.
TEST(ShownFormats, ArePlainTextsByteForByteOrTheInvalidOperation) {
    // The edges of the plain range are judged after rounding to fifteen digits.
    // 9.999999999999999e-6 lies below 0.00001 but rounds up to it and stays plain;
    // 999999999999999.4 rounds down to fifteen nines and does too.
    for (const double value :
         {1.125, 0.8, 17.0, 0.0, -1.5, std::numbers::pi, 86.6508033848983, 1e15 - 1,
          999999999999999.4, 0.00001, -0.00001, 9.999999999999999e-6}) {
        EXPECT_EQ(numtext::ShownGeneralFormat(value), numtext::GeneralFormat(value)) << value;
        // Both sides come from the library, so this proves only that they agree; the texts
        // themselves are fixed by the tables above.
        for (const int places : {2, 3})
            EXPECT_EQ(numtext::ShownSheetNumberFormat(value, places),
                      numtext::SheetNumberFormat(value, places))
                << value;
    }
    // A value too small for the places is cut to 0, which the sheet number format shows.
    EXPECT_EQ(numtext::ShownSheetNumberFormat(2.5e-16, 2), "0");
    const double inf = std::numeric_limits<double>::infinity();
    // 999999999999999.9 belongs here because it rounds up to 1E15. Tiny values are left out, since
    // the sheet format cuts them to 0 and so has a plain text for them.
    for (const double value :
         {1e15, 999999999999999.9, 2.86923378203583e20, -2e16, 1e300, inf, -inf, std::nan("")}) {
        for (const int places : {2, 3}) {
            EXPECT_THROW(numtext::ShownSheetNumberFormat(value, places), std::domain_error)
                << value;
        }
    }
    // Here the tiny values do fail: the general format cuts nothing, so 1.5e-6 would need an
    // exponent.
    for (const double value :
         {1e15, 2.86923378203583e20, 1.5e-6, 9.9e-6, -2.5e-16, 1e-300, inf, std::nan("")}) {
        // Written out instead of using EXPECT_THROW because the message is checked as well. A
        // value that returns normally is reported by ADD_FAILURE and the loop goes on; an
        // exception of another type leaves the loop and fails the test.
        try {
            numtext::ShownGeneralFormat(value);
            ADD_FAILURE() << value << " shown";
        } catch (const std::domain_error& error) {
            // The wording is part of the contract, so rephrasing the error breaks this test.
            EXPECT_STREQ(error.what(), "Invalid floating point operation") << value;
        }
    }
}

// The two texts differ only in the separator: three blanks on the screen, the degree sign on
// paper.
struct AngleCase {
    double degrees;
    double minutes;
    const char* screen;
    const char* paper;
};
// Lists a case by its paper form.
void PrintTo(const AngleCase& c, std::ostream* os) {
    *os << c.paper;
}

class AngleTextTest : public testing::TestWithParam<AngleCase> {};

TEST_P(AngleTextTest, PutsTheSeparatorAndTheLeadingZeroOfTheMinutes) {
    EXPECT_EQ(numtext::ScreenAngleText(GetParam().degrees, GetParam().minutes), GetParam().screen);
    EXPECT_EQ(numtext::PrintAngleText(GetParam().degrees, GetParam().minutes), GetParam().paper);
}

// Minutes are padded to two digits, 9 becoming "09" while 10 stays, and degrees are not padded.
// Sixty minutes are not carried: 0 and 60 give "0°60'", so a caller that wants a full degree has
// to carry it beforehand.
INSTANTIATE_TEST_SUITE_P(
    Examples, AngleTextTest,
    testing::Values(AngleCase{0, 41, "0   41'", "0°41'"}, AngleCase{2, 5, "2   05'", "2°05'"},
                    AngleCase{0, 60, "0   60'", "0°60'"}, AngleCase{20, 2, "20   02'", "20°02'"},
                    AngleCase{3, 0, "3   00'", "3°00'"}, AngleCase{1, 9, "1   09'", "1°09'"},
                    AngleCase{1, 10, "1   10'", "1°10'"}));

}  // namespace
