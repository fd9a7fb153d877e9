// The tooth profile window driven as the user drives it.
#include <QFrame>
#include <utility>
#include <vector>

#include "ToothProfileFixture.h"
#include "ui/common/PictureControls.h"

namespace {

using ToothProfileWindow = ToothProfileFixture;

// As the window is not shown, the value labels still carry their control names. Label13 and
// Label14 are the degree marks of the two flank angles: each lies 15 pixels right of and 5 above
// its value, (481, 91) for LUr at (466, 96) and (481, 112) for LUl at (466, 117). They cover the
// three spaces in texts such as "20   02'", so a mark and its value have to move together.
TEST_F(ToothProfileWindow, EveryLabelAtItsPlaceAndValuesNamedUntilTheFirstActivation) {
    const std::vector<PlacedText> labels = {
        {"Label1", 133, 8, "Размеры профиля зубьев :"},
        {"Label2", 8, 46, "- в нормальном сечении"},
        {"Label7", 267, 46, "- в осевом сечении"},
        {"Label3", 17, 77, "Шаг зубьев"},
        {"Label4", 17, 98, "Толщина зубьев"},
        {"Label5", 17, 119, "Высота головки зуба"},
        {"Label6", 17, 140, "Полная высота зуба"},
        {"Label11", 17, 161, "Радиус закругления головки"},
        {"Label12", 17, 182, "Радиус закругления ножки"},
        {"Label8", 277, 77, "Шаг витков фрезы"},
        {"Label9", 277, 96, "Угол профиля зуба (прав)"},
        {"Label10", 277, 117, "Угол профиля зуба (лев)"},
        {"LPn0", 230, 77, "LPn0"},
        {"LSn0", 230, 98, "LSn0"},
        {"Lha0", 230, 119, "Lha0"},
        {"Lh0", 230, 140, "Lh0"},
        {"Lra0", 230, 161, "Lra0"},
        {"Lrf0", 230, 182, "Lrf0"},
        {"LPx0", 466, 77, "LPx0"},
        {"LUr", 466, 96, "LUr"},
        {"LUl", 466, 117, "LUl"},
        {"Label13", 481, 91, "о"},
        {"Label14", 481, 112, "о"},
    };
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Расчет зуборезного инструмента"));
    EXPECT_EQ(window.size(), QSize(514, 519));
    expectPlacedLabels(window, labels);
}

// Here the tab order follows the buttons from left to right.
TEST_F(ToothProfileWindow, ButtonsAtTheirPlacesInTabOrder) {
    const std::vector<PlacedText> buttons = {
        {"Button1", 43, 241, "<< Назад"},
        {"Button2", 200, 241, "Отмена"},
        {"Button4", 358, 241, "Печать"},
    };
    expectPlacedButtons(window, buttons);
    const std::vector<QString> order = {"Button1", "Button2", "Button4"};
    EXPECT_EQ(tabOrder(window, "Button1"), order);
}

TEST_F(ToothProfileWindow, TheTwoProfileDrawingsInTheirBevels) {
    struct Expected {
        const char* control;
        int x;
        const char* drawing;
    };
    window.showWindow();
    // The two pictures differ in their control name, x position and drawing; size and height on
    // the window are the same. The drawings come in the order normal section, axial section, like
    // the columns of labels above them.
    for (const Expected& e : {Expected{"Image1", 5, "profile-normal"},
                              Expected{"Image2", 264, "profile-axial"}}) {
        SCOPED_TRACE(e.control);
        auto* image = findControl<DrawingPicture>(window, e.control);
        ASSERT_NE(image, nullptr);
        EXPECT_EQ(image->geometry(), QRect(e.x, 306, 245, 208));
        EXPECT_EQ(image->drawing().name, QString::fromLatin1(e.drawing));
        EXPECT_EQ(image->drawing().size, QSize(245, 208));
        EXPECT_TRUE(image->isVisible());
    }
    // The sheet prints the drawings themselves: no hidden print bitmaps.
    EXPECT_EQ(window.findChild<QWidget*>(QStringLiteral("Prin1")), nullptr);
    EXPECT_EQ(window.findChild<QWidget*>(QStringLiteral("Prin2")), nullptr);
    // Each bevel leaves 3 pixels on all sides of its picture: 251 = 245 + 2 * 3 and 214 = 208 + 2
    // * 3.
    EXPECT_EQ(findControl<QFrame>(window, "Bevel1")->geometry(), QRect(2, 303, 251, 214));
    EXPECT_EQ(findControl<QFrame>(window, "Bevel2")->geometry(), QRect(261, 303, 251, 214));
}

// One example: the design and the texts it must show. Cases list only the labels that matter to
// them.
struct ShownProfile {
    HobInput input;
    std::vector<std::pair<const char*, const char*>> labels;
};

// Lets GoogleTest name the design of a failing case; it is found through the namespace of
// ShownProfile and has to stay in it.
void PrintTo(const ShownProfile& shown, std::ostream* os) {
    *os << shown.input.name;
}

class ToothProfileShown : public ToothProfileFixture,
                          public ::testing::WithParamInterface<ShownProfile> {};

TEST_P(ToothProfileShown, InTheirFormats) {
    // Replaces the design the fixture's constructor entered. It has to run before the window is
    // shown, because the tooth profile builds on the main dimensions in the record.
    withMainDimensions(GetParam().input);
    window.showWindow();
    for (const auto& [label, text] : GetParam().labels) {
        EXPECT_EQ(shown(label), QString::fromUtf8(text)) << label;
    }
}

// Lengths are cut after the third decimal and not rounded: the pitch for module 1 is 3.14159 and
// shows as "3,141". Whole values lose their fraction, so module 10 gives "25" and "3". Minutes
// keep two digits, as in "02'". The left-hand case repeats the angles of the first example with
// the two flanks exchanged, 20 degrees 00 minutes on the right and 02 on the left.
INSTANTIATE_TEST_SUITE_P(
    CalculationExamples, ToothProfileShown,
    ::testing::Values(
        ShownProfile{PrecisionModule1,
                     {{"LPn0", "3,141"},
                      {"LSn0", "1,67"},
                      {"Lha0", "1,25"},
                      {"Lh0", "2,5"},
                      {"Lra0", "0,38"},
                      {"Lrf0", "0,3"},
                      {"LPx0", "3,141"},
                      {"LUr", "20   02'"},
                      {"LUl", "20   00'"}}},
        ShownProfile{{.hobType = 1,
                      .module = 1,
                      .zk = 17,
                      .heightFactor = 1,
                      .reliefAngle = 10,
                      .grindCode = Ground,
                      .hand = LeftHand,
                      .name = "left-hand: type 1, m 1, z 17"},
                     {{"LUr", "20   00'"}, {"LUl", "20   02'"}}},
        ShownProfile{AssembledModule25,
                     {{"LPx0", "79,133"}, {"LUr", "20   28'"}, {"LUl", "20   01'"}}},
        ShownProfile{{.hobType = 1,
                      .module = 10,
                      .zk = 30,
                      .heightFactor = 1,
                      .reliefAngle = 11,
                      .grindCode = Unground,
                      .hand = RightHand,
                      .name = "whole values: type 1, m 10, z 30"},
                     {{"Lh0", "25"}, {"Lrf0", "3"}, {"LUr", "20   09'"}, {"LUl", "19   58'"}}}));

TEST_F(ToothProfileWindow, RecomputesWhenClickedAgain) {
    window.showWindow();
    program.windows.platformActivated(menu);
    // Just the hand changes, and the main dimensions in the record stay as they were. The flank
    // angles must still come out exchanged, the same as in the left-hand example, so the window
    // derives them from the hand at each return.
    program.design.Hand = +1;
    program.windows.platformActivated(window);
    EXPECT_EQ(shown("LUr"), QStringLiteral("20   00'"));
    EXPECT_EQ(shown("LUl"), QStringLiteral("20   02'"));
}

// The mark stays 0, so the step below can become active without taking it for a cancel.
TEST_F(ToothProfileWindow, BackClosesOnlyThisWindow) {
    window.showWindow();
    click("Button1");
    EXPECT_FALSE(window.isVisible());
    EXPECT_TRUE(mainStep.isVisible());
    EXPECT_EQ(program.windows.active(), &mainStep);
    EXPECT_EQ(program.design.CancelMark, 0);
}

// The window closes itself and leaves the mark in the record for the steps below it.
TEST_F(ToothProfileWindow, CancelSetsTheMarkAndCloses) {
    window.showWindow();
    click("Button2");
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(program.design.CancelMark, design::cancelmark::CancelChain);
}

TEST_F(ToothProfileWindow, WithTheMarkSetClosesOnActivationAndStillComputes) {
    program.design.CancelMark = design::cancelmark::CancelChain;
    window.showWindow();
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(program.windows.active(), &mainStep);
    EXPECT_EQ(shown("LPn0"), QStringLiteral("3,141"));
    EXPECT_EQ(shown("LUr"), QStringLiteral("20   02'"));
}

}  // namespace
