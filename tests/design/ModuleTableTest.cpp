/*
 * Checks how a module band treats its two ends and how a table search settles overlapping bands.
 * The band cases run through one parameterized test that compares holds() with the expected answer
 * at, inside and just outside the bounds. The search cases go through ValueFor, which turns the
 * row found in a small overlapping table into a plain number.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

#include "design/ModuleTable.h"

namespace {

using design::LastMatch;
using design::ModuleBand;
using design::ModuleRow;

struct BandCase {
    // Also becomes part of the test name, so it must be unique and hold only letters, digits or
    // underscores.
    const char* name;
    ModuleBand band;
    double module;
    bool holds;
};
// Names the case in test listings.
void PrintTo(const BandCase& c, std::ostream* os) {
    *os << c.name;
}

class ModuleBandTest : public testing::TestWithParam<BandCase> {};

TEST_P(ModuleBandTest, HoldsEachBoundOnlyWhereItIsIncluded) {
    EXPECT_EQ(GetParam().band.holds(GetParam().module), GetParam().holds);
}

constexpr ModuleBand Over{2, 3.5};                    // 2 < m <= 3.5
constexpr ModuleBand Closed{2, 3.5, true};            // 2 <= m <= 3.5
constexpr ModuleBand UpToBelow{2, 3.5, true, false};  // 2 <= m < 3.5
constexpr ModuleBand Open{2, 3.5, false, false};      // 2 < m < 3.5

// The long decimals are the doubles next to a bound: 3.5000000000000004 is the first above 3.5, so
// any rounding in the comparison would show.
INSTANTIATE_TEST_SUITE_P(
    Bounds, ModuleBandTest,
    testing::Values(BandCase{"OverAtLow", Over, 2, false}, BandCase{"OverAtHigh", Over, 3.5, true},
                    BandCase{"OverAboveHigh", Over, 3.5000000000000004, false},
                    BandCase{"ClosedAtLow", Closed, 2, true},
                    BandCase{"ClosedBelowLow", Closed, 1.9999999999999998, false},
                    BandCase{"UpToBelowAtLow", UpToBelow, 2, true},
                    BandCase{"UpToBelowAtHigh", UpToBelow, 3.5, false},
                    BandCase{"UpToBelowJustBelowHigh", UpToBelow, 3.4999999999999996, true},
                    BandCase{"OpenAtLow", Open, 2, false}, BandCase{"OpenAtHigh", Open, 3.5, false},
                    BandCase{"OpenInside", Open, 3, true},
                    BandCase{"AnyModuleNegative", design::AnyModule, -1e300, true},
                    BandCase{"AnyModuleNotANumber", design::AnyModule, std::nan(""), false},
                    BandCase{"ClosedNotANumber", Closed, std::nan(""), false}),
    [](const testing::TestParamInfo<BandCase>& info) { return info.param.name; });

constexpr ModuleRow<int> Overlapping[] = {{{1, 10, true}, 1}, {{5, 10}, 2}, {{10, 20}, 3}};

// 0 stands for no match, so no row of Overlapping may carry that value.
int ValueFor(double module) {
    const auto* row =
        LastMatch(Overlapping, [module](const auto& r) { return r.band.holds(module); });
    return row != nullptr ? row->value : 0;
}

TEST(LastMatch, TheLaterOfTwoMatchingRowsWins) {
    EXPECT_EQ(ValueFor(3), 1);
    EXPECT_EQ(ValueFor(7), 2);
    // 10 lies in the first two rows, while the third starts only above 10, so the second wins.
    EXPECT_EQ(ValueFor(10), 2);
    EXPECT_EQ(ValueFor(10.5), 3);
}

TEST(LastMatch, NoMatchingRowGivesNone) {
    EXPECT_EQ(ValueFor(0.5), 0);
    EXPECT_EQ(ValueFor(25), 0);
}

}  // namespace
