/*
 * Runs the two number readers over tables of texts, each paired with the value expected or with
 * nullopt where the text must be refused. Reals take a decimal comma, an exponent and blanks on
 * both sides; whole numbers take neither comma nor exponent, and blanks only in front. Each row
 * runs as a test of its own, so a change to either grammar belongs in the tables, not in the test
 * bodies.
 */
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

#include "numbertext/NumberReading.h"

namespace {

using numtext::ReadReal;
using numtext::ReadWhole;

struct RealCase {
    std::string text;
    std::optional<double> value;  // nullopt: not a number
};
// Names the case in test listings.
void PrintTo(const RealCase& c, std::ostream* os) {
    *os << "\"" << c.text << "\"";
}

// Adds nothing to the base class; it only ties the parameter type to the suite.
class RealReading : public testing::TestWithParam<RealCase> {};

TEST_P(RealReading, FollowsTheCommaGrammar) {
    const RealCase& c = GetParam();
    // An ASSERT, so that a wrong refusal ends the case before the empty result is dereferenced
    // below.
    const std::optional<double> read = ReadReal(c.text);
    ASSERT_EQ(read.has_value(), c.value.has_value()) << "'" << c.text << "'";
    // Exact comparison: the conversion must round correctly, not accumulate digit by digit.
    if (c.value) {
        // The compiler's conversion of the literal is the reference: "0,1" must give the same
        // double as 0.1.
        EXPECT_EQ(*read, *c.value) << "'" << c.text << "'";
    }
}

// One digit on either side of the comma is enough, so "5," and ",5" are read but "," is not. The
// exponent applies to the whole number: ",5E1" is 0.5 times 10, and "5,E1" is 5 times 10. A tab
// does not count as a blank, and an overflow is refused instead of becoming infinity.
INSTANTIATE_TEST_SUITE_P(
    Grammar, RealReading,
    testing::Values(
        // plain numbers and the comma
        RealCase{"1", 1.0}, RealCase{"25", 25.0}, RealCase{"1,125", 1.125}, RealCase{"0,8", 0.8},
        RealCase{"0,1", 0.1}, RealCase{"0,3", 0.3}, RealCase{"2,2", 2.2},
        RealCase{"123456789,987654321", 123456789.987654321},
        // a comma may end or begin the digits
        RealCase{"5,", 5.0}, RealCase{",5", 0.5}, RealCase{"-,5", -0.5},
        // blanks around and the sign
        RealCase{"  2,5", 2.5}, RealCase{"2,5  ", 2.5}, RealCase{" -3 ", -3.0}, RealCase{"+3", 3.0},
        // the exponent
        RealCase{"1E3", 1000.0}, RealCase{"1,5e-2", 0.015}, RealCase{"2E+1", 20.0},
        RealCase{",5E1", 5.0}, RealCase{"5,E1", 50.0}, RealCase{"1e0 ", 1.0},
        // not numbers
        RealCase{"", std::nullopt}, RealCase{"   ", std::nullopt}, RealCase{",", std::nullopt},
        RealCase{"-", std::nullopt}, RealCase{".5", std::nullopt}, RealCase{"1.5", std::nullopt},
        RealCase{"5.", std::nullopt}, RealCase{"1,2,3", std::nullopt},
        RealCase{"1,,2", std::nullopt}, RealCase{"5E", std::nullopt}, RealCase{"5E+", std::nullopt},
        RealCase{"E5", std::nullopt}, RealCase{"1 2", std::nullopt}, RealCase{"- 1", std::nullopt},
        RealCase{"--1", std::nullopt}, RealCase{"+-1", std::nullopt}, RealCase{"1x", std::nullopt},
        RealCase{"0x10", std::nullopt}, RealCase{"1E2,5", std::nullopt},
        RealCase{"\t1", std::nullopt}, RealCase{"inf", std::nullopt}, RealCase{"nan", std::nullopt},
        // beyond the range of a double
        RealCase{"1E400", std::nullopt}, RealCase{"-1E400", std::nullopt}));

struct WholeCase {
    std::string text;
    std::optional<std::int32_t> value;  // nullopt: not a whole number
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of its
// type.
void PrintTo(const WholeCase& c, std::ostream* os) {
    *os << "\"" << c.text << "\"";
}

class WholeReading : public testing::TestWithParam<WholeCase> {};

TEST_P(WholeReading, IsDecimalThirtyTwoBitSigned) {
    const WholeCase& c = GetParam();
    // Compares the optionals themselves: two empty ones are equal and an empty one differs from
    // any number, so no separate test for a value is needed.
    EXPECT_EQ(ReadWhole(c.text), c.value) << "'" << c.text << "'";
}

// The limit is on the value, not the length, so leading zeros do not count against it. The lowest
// value has no positive counterpart in 32 bits, so a reader that collects the digits first and
// negates afterwards needs a wider type; the table writes it as a subtraction to stay within int.
// "17 " is refused although the real reader takes "2,5  ".
INSTANTIATE_TEST_SUITE_P(
    Grammar, WholeReading,
    testing::Values(WholeCase{"17", 17}, WholeCase{"0", 0}, WholeCase{"007", 7},
                    WholeCase{"  17", 17}, WholeCase{"-5", -5}, WholeCase{"+5", 5},
                    WholeCase{" -5", -5},
                    // the bounds of 32 bits
                    WholeCase{"2147483647", 2147483647}, WholeCase{"2147483648", std::nullopt},
                    WholeCase{"-2147483648", std::int32_t{-2147483647 - 1}},
                    WholeCase{"-2147483649", std::nullopt},
                    WholeCase{"00000000002147483647", 2147483647},
                    WholeCase{"99999999999999999999999", std::nullopt},
                    // not whole numbers
                    WholeCase{"", std::nullopt}, WholeCase{"  ", std::nullopt},
                    WholeCase{"-", std::nullopt}, WholeCase{"17 ", std::nullopt},
                    WholeCase{"1 7", std::nullopt}, WholeCase{"1,0", std::nullopt},
                    WholeCase{"1.0", std::nullopt}, WholeCase{"1e2", std::nullopt},
                    WholeCase{"0x10", std::nullopt}, WholeCase{"$10", std::nullopt},
                    WholeCase{"- 5", std::nullopt}, WholeCase{"abc", std::nullopt}));


}  // namespace
