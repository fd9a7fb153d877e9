/*
 * Checks the chain from a hob's degree to the types on offer: the degree gives the class, the
 * class and the module give a type code, and the code gives the admissible types and the selected
 * one. DeriveHobClass writes the class into the design, while DeriveTypeChoice returns the code
 * for the caller to store. The class has to be derived first, because the code depends on its
 * text. The tables test the module at each bound and at the nearest double beyond it, so a bound
 * that changes sides is noticed.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "design/HobClass.h"

namespace {

using design::HobDesign;

// The neighbours of a bound, to see on which side each bound falls.
double Above(double bound) {
    // No double lies between a bound and this value, so the pair 10 and Above(10) settles to which
    // range 10 itself belongs.
    return std::nextafter(bound, std::numeric_limits<double>::max());
}
double Below(double bound) {
    // Stepping toward 0 goes down only from a positive bound, such as the module 8.
    return std::nextafter(bound, 0.0);
}

TEST(DeriveHobClass, GivesTheClassOfEachDegree) {
    // The one-letter classes carry a leading space, which makes every class text two characters
    // long. The space counts in the comparison here and in the type table.
    const std::vector<std::pair<int, std::string>> cases{
        {7, "AA"}, {8, " A"}, {9, " B"}, {10, " C"}, {11, " D"}};
    for (const auto& [degree, hobClass] : cases) {
        HobDesign design;
        design.Degree = degree;
        design::DeriveHobClass(design);
        EXPECT_EQ(design.HobClass, hobClass) << degree;
    }
}

TEST(DeriveHobClass, KeepsTheClassForADegreeOutsideTheTable) {
    // 6 and 12 lie just outside the table's 7 to 11. Starting once from an empty class and once
    // from " B" shows that the old text is neither cleared nor replaced.
    for (const int degree : {0, 6, 12, -7}) {
        for (const std::string before : {"", " B"}) {
            HobDesign design;
            design.Degree = degree;
            design.HobClass = before;
            design::DeriveHobClass(design);
            EXPECT_EQ(design.HobClass, before) << degree;
        }
    }
}

struct TypeChoiceCase {
    std::string hobClass;
    double module;
    int typeChoice;
};
// Names the case in test listings.
void PrintTo(const TypeChoiceCase& c, std::ostream* os) {
    *os << c.hobClass << " m " << c.module;
}

// The fixture bears the name of the function under test, so the function itself has to be called
// with its namespace, as design::DeriveTypeChoice.
class DeriveTypeChoice : public testing::TestWithParam<TypeChoiceCase> {};

TEST_P(DeriveTypeChoice, FollowsTheClassTableAtEveryBound) {
    HobDesign design;
    design.HobClass = GetParam().hobClass;
    design.Module = GetParam().module;
    EXPECT_EQ(design::DeriveTypeChoice(design), GetParam().typeChoice);
}

// For AA a module up to and including 10 gives code 4, one above 10 up to and including 20 gives
// 2, and a larger one gives 0, the code that admits no type.
INSTANTIATE_TEST_SUITE_P(AA, DeriveTypeChoice,
                         testing::Values(TypeChoiceCase{"AA", 1, 4}, TypeChoiceCase{"AA", 10, 4},
                                         TypeChoiceCase{"AA", Above(10), 2},
                                         TypeChoiceCase{"AA", 11, 2}, TypeChoiceCase{"AA", 20, 2},
                                         TypeChoiceCase{"AA", Above(20), 0},
                                         TypeChoiceCase{"AA", 22, 0}, TypeChoiceCase{"AA", 25, 0}));

// For " A" the bound 8 belongs to the upper range and 20 to the lower: below 8 gives code 2, 8 to
// 20 gives 5, above 20 gives 3.
INSTANTIATE_TEST_SUITE_P(A, DeriveTypeChoice,
                         testing::Values(TypeChoiceCase{" A", 1, 2}, TypeChoiceCase{" A", 7, 2},
                                         TypeChoiceCase{" A", 7.5, 2},
                                         TypeChoiceCase{" A", Below(8), 2},
                                         TypeChoiceCase{" A", 8, 5}, TypeChoiceCase{" A", 12, 5},
                                         TypeChoiceCase{" A", 20, 5},
                                         TypeChoiceCase{" A", Above(20), 3},
                                         TypeChoiceCase{" A", 22, 3}, TypeChoiceCase{" A", 25, 3}));

// The three lower classes share one table, which is that of " A" with the upper bound at 14 in
// place of 20. Three classes with seven modules each make 21 cases.
std::vector<TypeChoiceCase> LowerClassCases() {
    std::vector<TypeChoiceCase> cases;
    for (const std::string hobClass : {" B", " C", " D"}) {
        for (const auto& [module, code] : std::vector<std::pair<double, int>>{
                 {1, 2}, {Below(8), 2}, {8, 5}, {14, 5}, {Above(14), 3}, {16, 3}, {25, 3}})
            cases.push_back({hobClass, module, code});
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(BCD, DeriveTypeChoice, testing::ValuesIn(LowerClassCases()));

// Only the exact two-character texts are classes.
INSTANTIATE_TEST_SUITE_P(OtherTexts, DeriveTypeChoice,
                         testing::Values(TypeChoiceCase{"", 1, 0}, TypeChoiceCase{"", 8, 0},
                                         TypeChoiceCase{"A", 1, 0}, TypeChoiceCase{"B", 8, 0},
                                         TypeChoiceCase{"AA ", 1, 0}, TypeChoiceCase{" AA", 1, 0},
                                         TypeChoiceCase{"aa", 1, 0}, TypeChoiceCase{" a", 1, 0},
                                         TypeChoiceCase{" E", 1, 0}));

TEST(DeriveHobClassAndTypeChoice, GiveTheSameResultWhenDerivedTwice) {
    struct Case {
        int degree;
        double module;
        std::string hobClass;
        int typeChoice;
    };
    const std::vector<Case> cases{{7, 10, "AA", 4}, {7, 11, "AA", 2},  {7, 22, "AA", 0},
                                  {8, 7, " A", 2},  {8, 8, " A", 5},   {8, 22, " A", 3},
                                  {9, 1, " B", 2},  {10, 14, " C", 5}, {11, 16, " D", 3}};
    for (const Case& c : cases) {
        HobDesign design;
        design.Degree = c.degree;
        design.Module = c.module;
        // The second round starts from a design that already holds the class and code of the
        // first, so neither result may feed back into its own derivation. Degree 8 with module 22
        // must give " A" and 3 both times.
        for (int round = 0; round < 2; ++round) {
            design::DeriveHobClass(design);
            design.TypeChoice = design::DeriveTypeChoice(design);
            EXPECT_EQ(design.HobClass, c.hobClass) << c.degree << " " << c.module;
            EXPECT_EQ(design.TypeChoice, c.typeChoice) << c.degree << " " << c.module;
        }
    }
}

// A type code and the type confirmed so far, with the offer expected from them. Element i of
// admissible stands for type i + 1, and a selected type of 0 means none.
struct SelectionCase {
    int typeChoice;
    int hobType;
    std::array<bool, 3> admissible;
    int selected;
};
// GoogleTest finds PrintTo through the namespace of its argument, so it must stay in the same
// namespace as the struct.
void PrintTo(const SelectionCase& c, std::ostream* os) {
    *os << "code " << c.typeChoice << " type " << c.hobType;
}

class TypeSelection : public testing::TestWithParam<SelectionCase> {};

TEST_P(TypeSelection, AdmitsTheTypesOfTheCodeAndSelectsOne) {
    const SelectionCase& c = GetParam();
    const design::TypeOffer offer = design::TypeSelection(c.typeChoice, c.hobType);
    EXPECT_EQ(offer.admissible, c.admissible);
    EXPECT_EQ(offer.selected, c.selected);
    // Types count from 1 and the array from 0; admits must agree with the array for each of the
    // three.
    for (int type = 1; type <= 3; ++type) EXPECT_EQ(offer.admits(type), c.admissible[type - 1]);
}

INSTANTIATE_TEST_SUITE_P(
    Codes, TypeSelection,
    testing::Values(
        // the preselected type of each code
        SelectionCase{2, 0, {false, true, false}, 2}, SelectionCase{3, 0, {false, false, true}, 3},
        SelectionCase{4, 0, {true, true, false}, 1}, SelectionCase{5, 0, {false, true, true}, 2},
        SelectionCase{0, 0, {false, false, false}, 0},
        SelectionCase{1, 0, {false, false, false}, 0},
        // a confirmed type takes the place of the preselected one
        SelectionCase{5, 3, {false, true, true}, 3}, SelectionCase{4, 2, {true, true, false}, 2},
        SelectionCase{4, 1, {true, true, false}, 1},
        // anything but 1..3 is no confirmed type
        SelectionCase{4, 4, {true, true, false}, 1}, SelectionCase{5, -1, {false, true, true}, 2}));

TEST(TypeOffer, AdmitsNothingOutsideTheThreeTypes) {
    // Code 4 admits types 1 and 2, so the refusals below are due to the type's number and not to
    // an empty offer.
    const design::TypeOffer offer = design::TypeSelection(4, 0);
    EXPECT_FALSE(offer.admits(0));
    EXPECT_FALSE(offer.admits(4));
}

}  // namespace
