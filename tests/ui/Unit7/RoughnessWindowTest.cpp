// The roughness and cutting conditions window, filled on activation.
#include <array>
#include <vector>

#include "RoughnessFixture.h"

namespace {

// The order is that of RoughnessCase::values, since EachSurface pairs the two arrays by index.
const std::array<const char*, 6> RoughnessLabels = {"LRa1", "LRa2", "LRa3", "LRa4", "LRa5", "LRa6"};

// The suffix 125 stands for the column headed 12,5 and 63 for the one headed 6,3. Values are
// strings because the window shows ranges with a decimal comma.
struct MaterialCase {
    const char* material;
    const char* feed125;
    const char* feed63;
    const char* speed125;
    const char* speed63;
};

// GoogleTest finds this overload by argument-dependent lookup, so it has to stay in the namespace
// of MaterialCase.
void PrintTo(const MaterialCase& c, std::ostream* os) {
    *os << c.material;
}

class EachMaterial : public RoughnessFixture, public ::testing::WithParamInterface<MaterialCase> {};

// Degree and module stay fixed at 8 and 5, so differences between the cases come from the material
// alone.
TEST_P(EachMaterial, ShowsItsFeedsAndSpeeds) {
    const MaterialCase& c = GetParam();
    input(8, 5, c.material);
    window.showWindow();
    // The literals are UTF-8 bytes with Cyrillic letters and have to be decoded as such before
    // they are compared.
    EXPECT_EQ(shown("RR1"), QString::fromUtf8(c.material));
    EXPECT_EQ(shown("RR3"), QString::fromUtf8(c.feed125));
    EXPECT_EQ(shown("RR33"), QString::fromUtf8(c.feed63));
    EXPECT_EQ(shown("RR4"), QString::fromUtf8(c.speed125));
    EXPECT_EQ(shown("RR44"), QString::fromUtf8(c.speed63));
}

// Several steels share feeds but differ in speeds: 30 and 35 Х both give 3,0-4,0, yet 20-22
// against 18-20 at Ra 12,5. Feeds alone would not tell a wrong row from the right one.
INSTANTIATE_TEST_SUITE_P(InputList, EachMaterial,
                         ::testing::Values(MaterialCase{.material = "Сталь 20 Х",
                                                        .feed125 = "2,7-3,6",
                                                        .feed63 = "1,2-2,2",
                                                        .speed125 = "16-18",
                                                        .speed63 = "18-20"},
                                           MaterialCase{.material = "Сталь 30",
                                                        .feed125 = "3,0-4,0",
                                                        .feed63 = "1,5-2,0",
                                                        .speed125 = "20-22",
                                                        .speed63 = "22-24"},
                                           MaterialCase{.material = "Сталь 35",
                                                        .feed125 = "3,0-4,0",
                                                        .feed63 = "1,5-2,0",
                                                        .speed125 = "20-22",
                                                        .speed63 = "22-24"},
                                           MaterialCase{.material = "Сталь 35 Х",
                                                        .feed125 = "3,0-4,0",
                                                        .feed63 = "1,5-2,0",
                                                        .speed125 = "18-20",
                                                        .speed63 = "20-22"},
                                           MaterialCase{.material = "Сталь 40 Х",
                                                        .feed125 = "3,0-4,0",
                                                        .feed63 = "1,5-2,0",
                                                        .speed125 = "18-20",
                                                        .speed63 = "20-22"},
                                           MaterialCase{.material = "Сталь 45",
                                                        .feed125 = "2,7-3,6",
                                                        .feed63 = "1,2-2,2",
                                                        .speed125 = "14-16",
                                                        .speed63 = "16-18"}));

// The module is a double because cases such as 3.5 lie between whole numbers.
struct RoughnessCase {
    int degree;
    double module;
    std::array<const char*, 6> values;  // LRa1 .. LRa6
};

void PrintTo(const RoughnessCase& c, std::ostream* os) {
    *os << "degree " << c.degree << ", module " << c.module;
}

// Both parameterized fixtures take a fresh window for each case, so no values are left over from
// the case before.
class EachSurface : public RoughnessFixture, public ::testing::WithParamInterface<RoughnessCase> {};

// The material is the same in each case; the six surface values must follow from degree and
// module.
TEST_P(EachSurface, ShowsItsRoughnessInItsRow) {
    const RoughnessCase& c = GetParam();
    input(c.degree, c.module, "Сталь 45");
    window.showWindow();
    for (std::size_t i = 0; i < RoughnessLabels.size(); ++i) {
        // The label name is added to the message because the loop would otherwise not show which
        // of the six rows failed.
        EXPECT_EQ(shown(RoughnessLabels[i]), QString::fromUtf8(c.values[i])) << RoughnessLabels[i];
    }
}

// The cases span degrees 7 to 11 and modules 1 to 25. Degree 8 with module 1 has a different value
// in neighbouring rows, so swapped labels show up there.
INSTANTIATE_TEST_SUITE_P(
    DegreeAndModule, EachSurface,
    ::testing::Values(RoughnessCase{8, 1, {"0,4", "3,2", "1,6", "3,2", "1,6", "0,4"}},
                      RoughnessCase{7, 11, {"0,4", "1,6", "3,2", "3,2", "3,2", "0,8"}},
                      RoughnessCase{9, 3.5, {"0,4", "3,2", "3,2", "3,2", "3,2", "0,8"}},
                      RoughnessCase{11, 25, {"1,6", "6,3", "6,3", "6,3", "6,3", "1,6"}}));

using RoughnessWindow = RoughnessFixture;

// No input is set here: the two column heads do not depend on the design.
TEST_F(RoughnessWindow, ShowsTheFixedColumnHeads) {
    window.showWindow();
    EXPECT_EQ(shown("RR2"), QStringLiteral("12,5"));
    EXPECT_EQ(shown("RR22"), QStringLiteral("6,3"));
}

// Degree 0, module 0 and an empty material match no row, and there is no earlier selection to
// keep. The labels must then be empty and not hold a placeholder text.
TEST_F(RoughnessWindow, NothingMatchingAtStartShowsEmptyValues) {
    input(0, 0, "");
    window.showWindow();
    for (const char* label : RoughnessLabels) EXPECT_EQ(shown(label), QString()) << label;
    for (const char* label : {"RR1", "RR3", "RR33", "RR4", "RR44"}) {
        EXPECT_EQ(shown(label), QString()) << label;
    }
}

// A selection without a match leaves the former result in place instead of clearing it. The
// material name is the exception, as it is shown straight from the input.
TEST_F(RoughnessWindow, KeepsTheLastValuesWhenNoRowMatches) {
    input(9, 5, "Сталь 30");
    window.showWindow();
    // Both selections miss: the module 30 finds no roughness row and the material no cutting row.
    input(9, 30, "Чугун");
    // Activating the menu first makes the next activation of the window a real change, and that is
    // what fills it again.
    program.windows.platformActivated(menu);
    program.windows.platformActivated(window);

    // The new material name now stands beside the feeds and speeds still held from "Сталь 30".
    EXPECT_EQ(shown("RR1"), QStringLiteral("Чугун"));
    EXPECT_EQ(shown("RR3"), QStringLiteral("3,0-4,0"));
    EXPECT_EQ(shown("RR44"), QStringLiteral("22-24"));
    EXPECT_EQ(shown("LRa1"), QStringLiteral("0,8"));
    EXPECT_EQ(shown("LRa6"), QStringLiteral("0,8"));
    // The stored result is kept along with the labels, so both go on agreeing.
    EXPECT_EQ(program.roughness.RaBore, "0,8");
}

// The window stays open between the two fillings; going to the menu and back is enough to select
// again.
TEST_F(RoughnessWindow, IsFilledAgainAfterNewInputData) {
    input(9, 3.5, "Сталь 20 Х");
    window.showWindow();
    // This start value has to hold, or the change checked further down would prove nothing.
    ASSERT_EQ(shown("LRa1"), QStringLiteral("0,4"));

    program.windows.platformActivated(menu);
    // Degree 9 changes its row between these modules: 3.5 gives 0,4 for the first surface and 3.75
    // gives 0,8.
    input(9, 3.75, "Сталь 35 Х");
    program.windows.platformActivated(window);
    EXPECT_EQ(shown("LRa1"), QStringLiteral("0,8"));
    EXPECT_EQ(shown("RR1"), QStringLiteral("Сталь 35 Х"));
    EXPECT_EQ(shown("RR4"), QStringLiteral("18-20"));
}

TEST_F(RoughnessWindow, CancelClosesAndChangesNothing) {
    input(10, 12, "Сталь 45");
    window.showWindow();
    // This is a copy, so a later change to the program's result cannot change what it is compared
    // with.
    const design::RoughnessAndCutting before = program.roughness;
    click("Button1");
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(program.roughness.RaBore, before.RaBore);
    EXPECT_EQ(program.roughness.SpeedRa63, before.SpeedRa63);
    // Closing hands the active place back to the menu from which the window was opened.
    EXPECT_EQ(program.windows.active(), &menu);
}

// The mark is set before the window opens, where a window that obeyed it would close at once. This
// one must stay open and fill its labels as usual.
TEST_F(RoughnessWindow, HasNoChainCancel) {
    program.design.CancelMark = design::cancelmark::CancelChain;
    input(9, 11, "Сталь 45");
    window.showWindow();
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(shown("LRa2"), QStringLiteral("6,3"));
}

}  // namespace
