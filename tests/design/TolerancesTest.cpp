/*
 * Checks how SelectTolerances turns a degree and a module into a list of tolerances. The
 * ToleranceState passed in is both an aid and a result: it holds the module range, the fit and the
 * flute direction, and a later call falls back on them when its own arguments settle nothing. The
 * parameterized tests make a fresh state per case, so they see one selection by itself. The
 * TolerancesAcrossCallsTest tests make several calls on one state and check what is carried over.
 * The last tests read a list through the numbered parameter table and ValueOf.
 */
#include <gtest/gtest.h>

#include <limits>
#include <ostream>
#include <string>
#include <tuple>

#include "design/ToleranceParameters.h"
#include "design/Tolerances.h"

namespace {

using design::SelectTolerances;
using design::ToleranceList;
using design::ToleranceState;

// The sixteen numbers of the list in sheet order, 2..17, for comparing whole lists.
auto Numbers(const ToleranceList& l) {
    // The order here is the order of the figures in each ListCase, so a member moved here needs
    // the same move in the cases. BoreFit, number 1 of the sheet, is text and is compared
    // separately.
    return std::make_tuple(l.CollarRadialRunout, l.CollarAxialRunout, l.TipRadialRunout,
                           l.RakeFaceProfile, l.AdjacentPitchDifference, l.AccumulatedPitchError,
                           l.FluteDirection, l.ToothProfile, l.ToothThickness, l.AxialPitch,
                           l.AxialPitchOverThree, l.HelixToothToTooth, l.HelixOneTurn,
                           l.HelixThreeTurns, l.EngagementToothToTooth, l.EngagementError);
}

struct ListCase {
    int degree;
    double module;
    std::string boreFit;
    // The type follows the return type of Numbers, so a member added there changes this field too.
    // The ToleranceList inside decltype is not evaluated.
    decltype(Numbers(ToleranceList{})) numbers;
};
// Names the case in test listings.
void PrintTo(const ListCase& c, std::ostream* os) {
    *os << "degree " << c.degree << " m " << c.module;
}

class FullListTest : public testing::TestWithParam<ListCase> {};

TEST_P(FullListTest, GivesEveryParameterOfTheClassAndRange) {
    ToleranceState state;
    // With a fresh state the range must come from this module; nothing kept can stand in for it.
    const ToleranceList list = SelectTolerances(state, GetParam().degree, GetParam().module);
    EXPECT_EQ(list.BoreFit, GetParam().boreFit);
    EXPECT_EQ(Numbers(list), GetParam().numbers);
}

// Degree 11 / range 6 holds the special cells 340 (not 315), 600 and 70;
// Degree 9 / ranges 4 and 5 the two 25 of the pitch over three.
INSTANTIATE_TEST_SUITE_P(
    Lists, FullListTest,
    testing::Values(
        ListCase{8, 5, "H5", {6, 5, 32, 32, 32, 63, 80, 12, 40, 0, 0, 10, 14, 20, 10, 18}},
        ListCase{11, 20, "H7", {40, 25, 250, 340, 315, 600, 160, 125, 250, 70, 100, 0, 0, 0, 0, 0}},
        ListCase{9, 3.5, "H6", {8, 5, 40, 40, 40, 80, 100, 16, 40, 10, 16, 12, 18, 28, 12, 22}},
        ListCase{9, 8, "H6", {12, 8, 63, 63, 63, 125, 100, 25, 63, 14, 25, 20, 32, 50, 20, 40}},
        ListCase{9, 12, "H6", {16, 10, 80, 80, 80, 160, 100, 32, 80, 16, 25, 25, 40, 63, 25, 50}},
        ListCase{7, 1, "H5", {5, 3, 12, 12, 12, 25, 63, 5, 16, 0, 0, 4, 6, 8, 4, 8}},
        ListCase{10,
                 25,
                 "H6",
                 {20, 16, 160, 200, 200, 400, 125, 63, 160, 32, 50, 50, 80, 125, 50, 100}}));

TEST(SelectTolerances, HelixAndEngagementToothToToothAgreeEverywhere) {
    for (int degree = 7; degree <= 11; ++degree) {
        // One module from each of the six ranges: 1.5 lies in range 1, 3 in 2, 5 in 3, 8 in 4, 12
        // in 5 and 20 in 6. With five degrees that covers 30 lists.
        for (double module : {1.5, 3.0, 5.0, 8.0, 12.0, 20.0}) {
            ToleranceState state;
            const ToleranceList list = SelectTolerances(state, degree, module);
            EXPECT_EQ(list.HelixToothToTooth, list.EngagementToothToTooth)
                << degree << " " << module;
        }
    }
}

struct RangeCase {
    double module;
    // Ranges count from 1; 0 is what a fresh state still holds when the module fits none.
    int range;
};
void PrintTo(const RangeCase& c, std::ostream* os) {
    *os << "m " << c.module;
}

class ModuleRangeTest : public testing::TestWithParam<RangeCase> {};

TEST_P(ModuleRangeTest, EachBoundBelongsToTheLowerRange) {
    ToleranceState state;
    // The returned list is dropped because the range is visible only in the state. The degree is a
    // fixed valid one and plays no part in the expectation.
    SelectTolerances(state, 9, GetParam().module);
    EXPECT_EQ(state.ModuleRange, GetParam().range);
}

// Values such as 2.0000000000000004 are the next double after the bound, so a comparison with the
// slightest tolerance would fail. Module 2 gives range 1 and its neighbour range 2; the neighbours
// just outside 1 and 25 give 0.
INSTANTIATE_TEST_SUITE_P(Bounds, ModuleRangeTest,
                         testing::Values(RangeCase{1, 1}, RangeCase{2, 1},
                                         RangeCase{2.0000000000000004, 2}, RangeCase{3.5, 2},
                                         RangeCase{3.5000000000000004, 3}, RangeCase{6, 3},
                                         RangeCase{10, 4}, RangeCase{10.5, 5}, RangeCase{16, 5},
                                         RangeCase{25, 6}, RangeCase{0.9999999999999999, 0},
                                         RangeCase{25.000000000000004, 0}));

struct FluteCase {
    int degree;
    double module;
    int fluteDirection;
};
void PrintTo(const FluteCase& c, std::ostream* os) {
    *os << "degree " << c.degree << " m " << c.module;
}

class FluteDirectionTest : public testing::TestWithParam<FluteCase> {};

// Degrees 7 and 8 change value above module 10: degree 7 gives 63 at 10 and 50 at 10.5. Outside
// 1..25 they find no value, and a fresh state then yields 0.
TEST_P(FluteDirectionTest, LargerModulesOfTheFineClassesGetLess) {
    ToleranceState state;
    const ToleranceList list = SelectTolerances(state, GetParam().degree, GetParam().module);
    EXPECT_EQ(list.FluteDirection, GetParam().fluteDirection);
    // The state must hold the same value as the list, since a later call without a value of its
    // own takes it from there.
    EXPECT_EQ(state.FluteDirection, GetParam().fluteDirection);
}

// Degrees 9 to 11 do not look at the module, not even outside 1..25.
INSTANTIATE_TEST_SUITE_P(Bands, FluteDirectionTest,
                         testing::Values(FluteCase{7, 1, 63}, FluteCase{7, 10, 63},
                                         FluteCase{7, 10.5, 50}, FluteCase{7, 25, 50},
                                         FluteCase{8, 10, 80}, FluteCase{8, 10.5, 70},
                                         FluteCase{9, 1, 100}, FluteCase{10, 25, 125},
                                         FluteCase{11, 3, 160}, FluteCase{9, 30, 100},
                                         FluteCase{11, 0.5, 160}, FluteCase{7, 30, 0},
                                         FluteCase{8, 0.5, 0}));

TEST(SelectTolerances, BoreFitFollowsTheDegree) {
    for (const auto& [degree, fit] : {std::pair{7, "H5"}, std::pair{8, "H5"}, std::pair{9, "H6"},
                                      std::pair{10, "H6"}, std::pair{11, "H7"}}) {
        ToleranceState state;
        // The starting fit differs from those expected of degrees 7 to 10, so a call that left the
        // state alone would fail there.
        state.BoreFit = "H7";
        EXPECT_EQ(SelectTolerances(state, degree, 5).BoreFit, fit) << degree;
        EXPECT_EQ(state.BoreFit, fit) << degree;
    }
}

// One state for the run of the program, as the tolerance window keeps it.
class TolerancesAcrossCallsTest : public testing::Test {
  protected:
    // GoogleTest builds a new fixture for each test, so the state lives across the calls of one
    // test but not from one test to the next.
    ToleranceState state;
};

TEST_F(TolerancesAcrossCallsTest, StartsWithoutARangeAndGivesZeros) {
    const ToleranceList list = SelectTolerances(state, 9, 30);
    EXPECT_EQ(state.ModuleRange, 0);
    EXPECT_EQ(list.BoreFit, "H6");
    EXPECT_EQ(list.FluteDirection, 100);
    // Degree 9 settles the flute direction without a range, while the other fifteen numbers need
    // one. The expected list is therefore a default one, all zeros, with that single member set.
    ToleranceList onlyFluteDirection;
    onlyFluteDirection.FluteDirection = 100;
    EXPECT_EQ(Numbers(list), Numbers(onlyFluteDirection));
}

// Module 5 stores range 3, and module 30 finds none to replace it. The flute direction of 80
// survives in the same way, so the two lists agree in all sixteen numbers.
TEST_F(TolerancesAcrossCallsTest, AModuleOutsideKeepsTheEarlierRange) {
    const ToleranceList withModule5 = SelectTolerances(state, 8, 5);
    const ToleranceList withModule30 = SelectTolerances(state, 8, 30);
    EXPECT_EQ(state.ModuleRange, 3);
    EXPECT_EQ(Numbers(withModule30), Numbers(withModule5));
    EXPECT_EQ(withModule30.BoreFit, "H5");
}

TEST_F(TolerancesAcrossCallsTest, TheKeptRangeServesANewDegree) {
    // Called for the range 3 it leaves in the state; module 0.5 below finds none of its own.
    SelectTolerances(state, 8, 5);
    const ToleranceList list = SelectTolerances(state, 11, 0.5);
    EXPECT_EQ(list.CollarRadialRunout, 32);  // Degree 11, range 3
    EXPECT_EQ(list.AccumulatedPitchError, 315);
    EXPECT_EQ(list.FluteDirection, 160);
    EXPECT_EQ(list.BoreFit, "H7");
}

// The extremes of the integer too: no degree overflows the arithmetic of the class row.
TEST_F(TolerancesAcrossCallsTest, DegreeOutsideKeepsFitAndFluteAndGivesZeros) {
    // Leaves H6 and 125 in the state, the values expected back for each refused degree below.
    SelectTolerances(state, 10, 5);
    for (int degree :
         {0, 6, 12, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()}) {
        const ToleranceList list = SelectTolerances(state, degree, 12);
        EXPECT_EQ(list.BoreFit, "H6") << degree;
        EXPECT_EQ(list.FluteDirection, 125) << degree;
        EXPECT_EQ(list.CollarRadialRunout, 0) << degree;
        EXPECT_EQ(list.EngagementError, 0) << degree;
        // The range is updated even when the degree is refused: module 12 moves it from 3 to 5.
        EXPECT_EQ(state.ModuleRange, 5) << degree;
    }
}

TEST_F(TolerancesAcrossCallsTest, FineClassOutsideTheModulesKeepsTheFluteDirection) {
    SelectTolerances(state, 8, 12);
    // 70 is the value degree 8 stored for module 12; degree 7 itself would give 63 or 50, so this
    // figure can only be the kept one.
    EXPECT_EQ(SelectTolerances(state, 7, 30).FluteDirection, 70);
    EXPECT_EQ(SelectTolerances(state, 7, 2).FluteDirection, 63);
}

// A tabulated 0 means no value for the class; only the axial pitches, the helices and the
// engagement errors have such cells.
TEST(ToleranceParameters, OnlyParametersElevenToSeventeenMayLackAValue) {
    for (const design::ToleranceParameter& parameter : design::ToleranceParameters) {
        EXPECT_EQ(parameter.mayLackValue(), parameter.number >= 11) << parameter.number;
    }
}

TEST(ToleranceParameters, GiveTheFitTheMicrometresOrNoValue) {
    ToleranceState state;
    const ToleranceList list = SelectTolerances(state, 8, 5);
    // The table is indexed from 0 and the sheet from 1, so this relies on the table standing in
    // number order.
    const auto valueOf = [&list](int number) {
        return design::ValueOf(list, design::ToleranceParameters[number - 1]);
    };
    EXPECT_EQ(valueOf(1), design::ToleranceValue{std::string("H5")});
    EXPECT_EQ(valueOf(8), design::ToleranceValue{80});
    EXPECT_EQ(valueOf(10), design::ToleranceValue{40});
    // The axial pitch of degree 8 in range 3 is tabulated as 0, which must come out as an empty
    // value and not as the number 0.
    EXPECT_EQ(valueOf(11), design::ToleranceValue{});
    EXPECT_EQ(valueOf(17), design::ToleranceValue{18});
}

}  // namespace
