/*
 * Checks two table lookups that fill a RoughnessAndCutting record: roughness by degree and module,
 * and cutting feeds and speeds by the text of the wheel material. Both write into a record the
 * caller owns, and the tests expect each to leave the other's fields alone and to keep earlier
 * values when no row matches. Parameterized cases cover the rows; the tests of kept values first
 * fill the record with a lookup that succeeds, then repeat it with input that has no row.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "design/RoughnessAndCutting.h"

namespace {

using design::HobDesign;
using design::RoughnessAndCutting;

// The constants below fill these by position, so reordering the fields would silently shift their
// texts.
struct Roughness {
    const char* raBore;
    const char* rzFace;
    const char* rzFlank;
    const char* rzTip;
    const char* rzCollar;
    const char* raCollarEnd;
};

struct RoughnessCase {
    int degree;
    double module;
    Roughness expected;
};
// Names the case in test listings.
void PrintTo(const RoughnessCase& c, std::ostream* os) {
    *os << "degree " << c.degree << " m " << c.module;
}

// Uses EXPECT, not ASSERT, so that one run shows all the wrong fields of a row.
void ExpectRoughness(const RoughnessAndCutting& result, const Roughness& expected) {
    EXPECT_EQ(result.RaBore, expected.raBore);
    EXPECT_EQ(result.RzFace, expected.rzFace);
    EXPECT_EQ(result.RzFlank, expected.rzFlank);
    EXPECT_EQ(result.RzTip, expected.rzTip);
    EXPECT_EQ(result.RzCollar, expected.rzCollar);
    EXPECT_EQ(result.RaCollarEnd, expected.raCollarEnd);
}

// The cases have no name generator and are numbered in listings; the PrintTo text tells which
// degree and module a number means.
class SelectRoughnessTest : public testing::TestWithParam<RoughnessCase> {};

TEST_P(SelectRoughnessTest, TakesTheRowOfDegreeAndModule) {
    HobDesign design;
    design.Degree = GetParam().degree;
    design.Module = GetParam().module;
    RoughnessAndCutting result;
    design::SelectRoughness(design, result);
    ExpectRoughness(result, GetParam().expected);
    EXPECT_EQ(result.FeedRa125, "") << "roughness must not touch the cutting data";
}

constexpr Roughness Degree7Fine{"0,4", "1,6", "1,6", "1,6", "1,6", "0,4"};
constexpr Roughness Degree7Coarse{"0,4", "1,6", "3,2", "3,2", "3,2", "0,8"};
constexpr Roughness Degree8Fine{"0,4", "3,2", "1,6", "3,2", "1,6", "0,4"};
constexpr Roughness Degree8Coarse{"0,4", "3,2", "3,2", "3,2", "3,2", "0,8"};
constexpr Roughness Degree9Small{"0,4", "3,2", "3,2", "3,2", "3,2", "0,8"};
// Differs from Degree9Small in the bore alone, so only RaBore shows a wrong choice between modules
// 3.5 and 3.75.
constexpr Roughness Degree9Middle{"0,8", "3,2", "3,2", "3,2", "3,2", "0,8"};
// Has the same texts as Degree10And11Fine but applies on the other side of the bound: degree 9
// takes it at module 11, degree 10 takes that one at module 10.
constexpr Roughness Degree9Large{"0,8", "6,3", "6,3", "6,3", "6,3", "1,6"};
constexpr Roughness Degree10And11Fine{"0,8", "6,3", "6,3", "6,3", "6,3", "1,6"};
constexpr Roughness Degree10And11Coarse{"1,6", "6,3", "6,3", "6,3", "6,3", "1,6"};

// Each bound belongs to the lower row.
INSTANTIATE_TEST_SUITE_P(
    Bounds, SelectRoughnessTest,
    testing::Values(RoughnessCase{7, 1, Degree7Fine}, RoughnessCase{7, 10, Degree7Fine},
                    RoughnessCase{7, 11, Degree7Coarse}, RoughnessCase{7, 25, Degree7Coarse},
                    RoughnessCase{8, 1, Degree8Fine}, RoughnessCase{8, 10.5, Degree8Coarse},
                    RoughnessCase{9, 1, Degree9Small}, RoughnessCase{9, 3.5, Degree9Small},
                    RoughnessCase{9, 3.75, Degree9Middle}, RoughnessCase{9, 10, Degree9Middle},
                    RoughnessCase{9, 11, Degree9Large}, RoughnessCase{10, 10, Degree10And11Fine},
                    RoughnessCase{10, 12, Degree10And11Coarse},
                    RoughnessCase{11, 1, Degree10And11Fine},
                    RoughnessCase{11, 25, Degree10And11Coarse}));

// A fixture holding the result of an earlier activation, as the window's record does.
class RoughnessKeptTest : public testing::Test {
  protected:
    // GoogleTest builds a new fixture for each test, so both tests start from the texts of degree
    // 8 and module 5, which are Degree8Fine.
    void SetUp() override {
        design.Degree = 8;
        design.Module = 5;
        design::SelectRoughness(design, result);
    }
    HobDesign design;
    RoughnessAndCutting result;
};

TEST_F(RoughnessKeptTest, NoRowForTheModuleKeepsTheEarlierTexts) {
    // The degree stays 8, so only the module can miss. 25.0000001 and 0.9999999 lie just outside
    // the range 1 to 25 and would find a row if the bounds were rounded. Nothing refills the
    // result between rounds.
    for (double module : {30.0, 25.0000001, 0.5, 0.9999999}) {
        design.Module = module;
        design::SelectRoughness(design, result);
        ExpectRoughness(result, Degree8Fine);
    }
}

TEST_F(RoughnessKeptTest, NoRowForTheDegreeKeepsTheEarlierTexts) {
    // The module stays 5, for which degree 8 has a row; 6 and 12 are the neighbours of the tested
    // degrees 7 to 11.
    for (int degree : {0, 6, 12}) {
        design.Degree = degree;
        design::SelectRoughness(design, result);
        ExpectRoughness(result, Degree8Fine);
    }
}

TEST(SelectRoughness, NoRowAtStartLeavesTheTextsEmpty) {
    RoughnessAndCutting result;
    // Nothing was selected before, so keeping the earlier texts means keeping the initial ones.
    design::SelectRoughness(HobDesign{}, result);
    ExpectRoughness(result, {"", "", "", "", "", ""});
}

struct CuttingCase {
    // The lookup key, to be written exactly as the table has it, blanks and Cyrillic letters
    // included.
    const char* material;
    const char* feedRa125;
    const char* feedRa63;
    const char* speedRa125;
    const char* speedRa63;
};
void PrintTo(const CuttingCase& c, std::ostream* os) {
    *os << c.material;
}

// The materials hold blanks and Cyrillic letters, which do not suit a test name, so these cases
// are numbered and PrintTo shows the material.
class SelectCuttingDataTest : public testing::TestWithParam<CuttingCase> {};

TEST_P(SelectCuttingDataTest, TakesTheRowOfTheMaterial) {
    HobDesign design;
    design.WheelMaterial = GetParam().material;
    RoughnessAndCutting result;
    design::SelectCuttingData(design, result);
    EXPECT_EQ(result.FeedRa125, GetParam().feedRa125);
    EXPECT_EQ(result.FeedRa63, GetParam().feedRa63);
    EXPECT_EQ(result.SpeedRa125, GetParam().speedRa125);
    EXPECT_EQ(result.SpeedRa63, GetParam().speedRa63);
    EXPECT_EQ(result.RaBore, "") << "cutting data must not touch the roughness";
}

// "Сталь 35 Х" shares its feeds with "Сталь 30" but not its speeds.
INSTANTIATE_TEST_SUITE_P(
    Materials, SelectCuttingDataTest,
    testing::Values(CuttingCase{"Сталь 20 Х", "2,7-3,6", "1,2-2,2", "16-18", "18-20"},
                    CuttingCase{"Сталь 30", "3,0-4,0", "1,5-2,0", "20-22", "22-24"},
                    CuttingCase{"Сталь 35", "3,0-4,0", "1,5-2,0", "20-22", "22-24"},
                    CuttingCase{"Сталь 35 Х", "3,0-4,0", "1,5-2,0", "18-20", "20-22"},
                    CuttingCase{"Сталь 40 Х", "3,0-4,0", "1,5-2,0", "18-20", "20-22"},
                    CuttingCase{"Сталь 45", "2,7-3,6", "1,2-2,2", "14-16", "16-18"}));

TEST(SelectCuttingData, AnotherTextKeepsTheEarlierValues) {
    HobDesign design;
    design.WheelMaterial = "Сталь 45";
    RoughnessAndCutting result;
    design::SelectCuttingData(design, result);
    // A Latin X, no blank before the Cyrillic one, another case, an empty text.
    for (const char* material : {"Сталь 20 X", "Сталь 20Х", "сталь 45", "Сталь 45 ", ""}) {
        // One blank at the end is also enough to miss. The result is not reset between rounds, so
        // the values checked are still those of the first lookup.
        design.WheelMaterial = material;
        design::SelectCuttingData(design, result);
        // The speed is the telling figure: "Сталь 20 Х" has the same feeds as "Сталь 45" but a
        // speed of 16-18, so a loose match of the first two texts would show here and not in the
        // feed.
        EXPECT_EQ(result.SpeedRa125, "14-16") << material;
        EXPECT_EQ(result.FeedRa63, "1,2-2,2") << material;
    }
}

}  // namespace
