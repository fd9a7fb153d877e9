// The main dimensions window driven as the user drives it.
#include <QFrame>
#include <cstdint>
#include <utility>
#include <vector>

#include "MainDimensionsFixture.h"
#include "support/MessageBoxRecorder.h"
#include "ui/common/PictureControls.h"

namespace {

using MainDimensionsWindow = MainDimensionsFixture;

// The window is not shown in this test, so nothing has been computed and each value label still
// carries its own control name as text, such as "LZ0" at (320, 35). The captions stand in the
// column at x 17, the values at x 320. Label13 is the degree mark of the lead angle: at (327, 114)
// it lies 7 pixels right of and 5 above LGM0 at (320, 119), over the three spaces that the angle
// text leaves between degrees and minutes. Moving LGM0 or changing its format means moving the
// mark too.
TEST_F(MainDimensionsWindow, EveryLabelAtItsPlaceAndValuesNamedUntilTheFirstActivation) {
    const std::vector<PlacedText> labels = {
        {"Label5", 129, 8, "Расчетные размеры фрезы :"},
        {"Label2", 17, 35, "Число стружечных канавок  "},
        {"Label3", 17, 56, "Наружный диаметр  фрезы (мм) "},
        {"Label4", 17, 77, "Величина затылования"},
        {"Label1", 17, 98, "Средний расчетный диаметр (мм)"},
        {"Label6", 17, 119, "Угол подъема витков фрезы"},
        {"Label7", 17, 140, "Шаг стружечных канавок (мм)"},
        {"Label8", 17, 161, "Рабочая длина фрезы (мм)"},
        {"Label12", 17, 182, "Длина буртиков (мм)"},
        {"Label9", 17, 203, "Общая длина фрезы (мм)"},
        {"Label10", 17, 224, "Диаметр посадочного отверстия (мм)"},
        {"Label11", 17, 245, "Диаметр буртиков (мм)"},
        {"Label14", 17, 266, "Глубина стружечной канавки (мм)"},
        {"LZ0", 320, 35, "LZ0"},
        {"LDA0", 320, 56, "LDA0"},
        {"LK", 320, 77, "LK"},
        {"LDM0", 320, 98, "LDM0"},
        {"LGM0", 320, 119, "LGM0"},
        {"LPZ", 320, 140, "LPZ"},
        {"LLR", 320, 161, "LLR"},
        {"LBur", 320, 182, "LBur"},
        {"LL", 320, 203, "LL"},
        {"LD0", 320, 224, "LD0"},
        {"LDB", 320, 245, "LDB"},
        {"LHk", 320, 266, "LHk"},
        {"Label13", 327, 114, "o"},
    };
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Расчет зуборезного инструмента"));
    EXPECT_EQ(window.size(), QSize(514, 519));
    expectPlacedLabels(window, labels);
}

// The list of places runs from top to bottom, while the tab order starts at Button1, the lowest of
// the four, and then goes to Button3, Button2 and BitBtn1. Both orders are fixed separately, so
// moving a button must not change the order in which Tab reaches it.
TEST_F(MainDimensionsWindow, ButtonsAtTheirPlacesWithNextFirstInTabOrder) {
    const std::vector<PlacedText> buttons = {
        {"Button3", 375, 69, "<< Назад"},
        {"BitBtn1", 375, 118, "Печать"},
        {"Button2", 375, 170, "Отмена"},
        {"Button1", 375, 221, "Далее >>"},
    };
    expectPlacedButtons(window, buttons);
    const std::vector<QString> order = {"Button1", "Button3", "Button2", "BitBtn1"};
    EXPECT_EQ(tabOrder(window, "Button1"), order);

    // The focus is read after the window is shown, because it is the opened window that must have
    // Button1 ready for the keyboard.
    window.showWindow();
    EXPECT_EQ(window.focusWidget(), findControl<QWidget>(window, "Button1"));
}

// The picture lies inside its frame: the bevel at (4, 289) with 507 by 227 leaves 3 to 4 pixels
// around the drawing at (7, 293) with 500 by 220. The control has exactly the size of the drawing,
// so the drawing needs no scaling. A change to one of the rectangles has to keep the other around
// or inside it.
TEST_F(MainDimensionsWindow, TheDrawingOfTheHobInItsBevel) {
    auto* image = findControl<DrawingPicture>(window, "Image1");
    // The lookup result is dereferenced in the lines below, so a missing control has to end the
    // test here.
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->geometry(), QRect(7, 293, 500, 220));
    EXPECT_EQ(image->drawing().name, QStringLiteral("hob"));
    EXPECT_EQ(image->drawing().size, QSize(500, 220));

    window.showWindow();
    EXPECT_TRUE(image->isVisible());
    EXPECT_EQ(findControl<QFrame>(window, "Bevel1")->geometry(), QRect(4, 289, 507, 227));
    // The sheet prints the drawing itself: no hidden print bitmap.
    EXPECT_EQ(window.findChild<QWidget*>(QStringLiteral("Sh1")), nullptr);
}

// One example for the parameterised test: the design to enter and the label texts it must give. A
// case may list just the labels it is about, and labels that are left out are not checked.
struct ShownDesign {
    HobInput input;
    std::vector<std::pair<const char*, const char*>> labels;
};

// GoogleTest finds this overload through the namespace of ShownDesign, so it has to stay beside
// the type. It makes a failing case print the name of its design instead of a dump of the object's
// bytes.
void PrintTo(const ShownDesign& shown, std::ostream* os) {
    *os << shown.input.name;
}

// The fixture supplies the window and the record, and the parameter interface supplies GetParam()
// to TEST_P.
class MainDimensionsShown : public MainDimensionsFixture,
                            public ::testing::WithParamInterface<ShownDesign> {};

// The design goes into the record before the window is shown, because showing it activates it and
// the activation computes the labels from the record.
TEST_P(MainDimensionsShown, InTheirFormats) {
    Enter(GetParam().input, program.design);
    window.showWindow();
    // A mismatch does not stop the loop, so one run reports all wrong labels of a design, each
    // with its name. The expected texts are UTF-8 literals and are converted before the
    // comparison.
    for (const auto& [label, text] : GetParam().labels) {
        EXPECT_EQ(shown(label), QString::fromUtf8(text)) << label;
    }
}

// The texts use a decimal comma and drop the fraction of whole values, so a relief shows as "3" or
// "4,5". The lengths of a case hang together: the total is the working length plus two collars, 14
// + 2 * 4 = 22 in the first case and 744 + 2 * 6 = 756 in the last. The lead angle is degrees,
// three spaces and minutes; the case named for sixty minutes expects "0   60'" in that form and
// not "1   00'". An expected value changed on its own would break these relations.
INSTANTIATE_TEST_SUITE_P(CalculationExamples, MainDimensionsShown,
                         ::testing::Values(ShownDesign{PrecisionModule1,
                                                       {{"LZ0", "16"},
                                                        {"LDA0", "86,65"},
                                                        {"LK", "3"},
                                                        {"LDM0", "83,25"},
                                                        {"LGM0", "0   41'"},
                                                        {"LPZ", "21772"},
                                                        {"LLR", "14"},
                                                        {"LBur", "4"},
                                                        {"LL", "22"},
                                                        {"LD0", "28"},
                                                        {"LDB", "71"},
                                                        {"LHk", "7,1"}}},
                                           ShownDesign{{.hobType = 2,
                                                        .module = 1.5,
                                                        .zk = 17,
                                                        .heightFactor = 1,
                                                        .reliefAngle = 10,
                                                        .grindCode = Ground,
                                                        .hand = RightHand,
                                                        .name = "type 2, m 1.5, z 17"},
                                                       {{"LZ0", "12"},
                                                        {"LDA0", "64,98"},
                                                        {"LK", "3"},
                                                        {"LDM0", "60,33"},
                                                        {"LGM0", "1   25'"},
                                                        {"LPZ", "7623"},
                                                        {"LLR", "20"},
                                                        {"LL", "28"},
                                                        {"LD0", "21"},
                                                        {"LDB", "47"},
                                                        {"LHk", "8,35"}}},
                                           ShownDesign{
                                               {.hobType = 2,
                                                .module = 1,
                                                .zk = 17,
                                                .heightFactor = 0.8,
                                                .reliefAngle = 9,
                                                .grindCode = Ground,
                                                .hand = RightHand,
                                                .name = "sixty minutes: type 2, m 1, factor 0.8"},
                                               {{"LGM0", "0   60'"}}},
                                           ShownDesign{{.hobType = 2,
                                                        .module = 4,
                                                        .zk = 40,
                                                        .heightFactor = 1,
                                                        .reliefAngle = 9,
                                                        .grindCode = Unground,
                                                        .hand = RightHand,
                                                        .name = "unground: type 2, m 4, z 40"},
                                                       {{"LZ0", "10"},
                                                        {"LK", "4,5"},
                                                        {"LLR", "75"},
                                                        {"LL", "83"},
                                                        {"LD0", "29"},
                                                        {"LDB", "58"},
                                                        {"LHk", "15,5"}}},
                                           ShownDesign{AssembledModule25,
                                                       {{"LZ0", "8"},
                                                        {"LK", "22"},
                                                        {"LBur", "6"},
                                                        {"LLR", "744"},
                                                        {"LL", "756"},
                                                        {"LD0", "84"},
                                                        {"LDB", "102"},
                                                        {"LHk", "79,9"}}}));

// With type 0 the number of flutes and the relief are not derived: the 12 and 4.5 put into the
// record come back as "12" and "4,5". With a type chosen, the activation writes its own number of
// flutes into the record, as the test with the cancel mark shows with 16.
TEST_F(MainDimensionsWindow, WithoutATypeShowsTheFlutesAndReliefLeftInTheRecord) {
    program.design.HobType = 0;
    program.design.Z0 = 12;
    program.design.K = 4.5;
    window.showWindow();
    EXPECT_EQ(shown("LZ0"), QStringLiteral("12"));
    EXPECT_EQ(shown("LK"), QStringLiteral("4,5"));
}

// The window open behind the input window recomputes from what a refused OK stored. A
// number of teeth of 1 leaves the working length without a value; a module of 1E-16
// (refused with Enter) and teeth of 16 leave the flute lead at 2.9E20, which has no plain
// text. Either is the error box, and every label keeps its text: no exponent is shown.
TEST_F(MainDimensionsWindow, RefusedInputWithoutAShowableResultReachesTheErrorBox) {
    // The first case fails through the single tooth at an ordinary module, the second through the
    // tiny module at an ordinary number of teeth, so each reaches the error in its own way.
    const struct {
        double module;
        std::int32_t teeth;
    } cases[] = {{5.5, 1}, {0.0000000000000001, 16}};
    // The first activation uses the fixture's valid design, so the labels hold real results before
    // the bad input arrives and there is something to keep.
    window.showWindow();
    // Takes the texts of all labels of the window, captions included, in the order of the child
    // list. That order does not change between two calls, so comparing the lists finds any label
    // that was touched.
    const auto labelTexts = [this] {
        QStringList texts;
        for (QLabel* label : window.findChildren<QLabel*>()) texts << label->text();
        return texts;
    };
    for (const auto& c : cases) {
        // Taken anew for each case, before the record changes, so a case is compared with what
        // stood on the window when it began.
        const QStringList before = labelTexts();
        program.design.Module = c.module;
        program.design.Zk = c.teeth;
        // A new recorder for each round counts the boxes of that round alone. It must exist before
        // the activation, since the error box comes up during it.
        MessageBoxRecorder boxes;
        // Activating the menu first makes the next call a real return to the window, which is what
        // starts the recomputation.
        program.windows.platformActivated(menu);
        program.windows.platformActivated(window);
        // The list must hold exactly one message, so an error reported twice for one activation
        // fails as well.
        EXPECT_EQ(boxes.errors(), QStringList{QStringLiteral("Invalid floating point operation.")})
            << c.module;
        EXPECT_EQ(labelTexts(), before) << c.module;
        EXPECT_TRUE(window.isVisible());
    }
}

TEST_F(MainDimensionsWindow, RecomputesWhenTheWindowAboveCloses) {
    window.showWindow();
    // A plain program window stands in for the next step. It only has to lie above this one and
    // close.
    ProgramWindow profileStep{program.windows, QStringLiteral("tooth profile"), QSize(514, 519)};
    profileStep.showWindow();
    // The teeth change while the other window is on top, so the new lengths can reach the labels
    // only through the activation that follows its closing. With 40 teeth the working length is 19
    // and the total 19 + 8 = 27, against 14 and 22 for the first example.
    program.design.Zk = 40;
    profileStep.closeWindow();

    EXPECT_EQ(program.windows.active(), &window);
    EXPECT_EQ(shown("LLR"), QStringLiteral("19"));
    EXPECT_EQ(shown("LL"), QStringLiteral("27"));
}

// The record is replaced while the menu is active, as when the user edits the input there and
// clicks back. No window closes here, so this covers activation by a click, apart from activation
// by closing.
TEST_F(MainDimensionsWindow, RecomputesWhenClickedAgain) {
    window.showWindow();
    program.windows.platformActivated(menu);
    Enter(AssembledModule25, program.design);
    program.windows.platformActivated(window);
    EXPECT_EQ(shown("LZ0"), QStringLiteral("8"));
    EXPECT_EQ(shown("LLR"), QStringLiteral("744"));
}

// The window asks for the next step and does not open it itself, so the test counts the requests.
// It stays visible because the steps of the chain lie over one another.
TEST_F(MainDimensionsWindow, NextAsksForTheToothProfileAndStaysOpen) {
    window.showWindow();
    click("Button1");
    EXPECT_EQ(toothProfile.count(), 1);
    EXPECT_TRUE(window.isVisible());
}

// The mark has to stay 0: the type window becomes active when this one closes, and with the mark
// set it would close as well.
TEST_F(MainDimensionsWindow, BackClosesOnlyThisWindow) {
    window.showWindow();
    click("Button3");
    EXPECT_FALSE(window.isVisible());
    EXPECT_TRUE(typeStep.isVisible());
    EXPECT_EQ(program.windows.active(), &typeStep);
    EXPECT_EQ(program.design.CancelMark, 0);
}

// Cancel closes just this window directly. The mark it leaves in the record makes the steps below
// close in turn when they become active. No request for the next step may go out on the way.
TEST_F(MainDimensionsWindow, CancelSetsTheMarkAndCloses) {
    window.showWindow();
    click("Button2");
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(program.design.CancelMark, design::cancelmark::CancelChain);
    EXPECT_EQ(toothProfile.count(), 0);
}

// An activation with the mark set does both things: it computes and it closes. The results are
// therefore in the record (16 flutes) and in the labels ("86,65") although the window is already
// hidden, and the type window below is the active one.
TEST_F(MainDimensionsWindow, WithTheMarkSetClosesOnActivationAndStillComputes) {
    program.design.CancelMark = design::cancelmark::CancelChain;
    window.showWindow();
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(program.windows.active(), &typeStep);
    EXPECT_EQ(program.design.Z0, 16);
    EXPECT_EQ(shown("LDA0"), QStringLiteral("86,65"));
}

}  // namespace
