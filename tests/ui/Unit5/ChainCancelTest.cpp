// The design chain hob type -> main dimensions -> tooth profile over the main menu,
// wired as the program wires it, with the chain cancel unwinding it.
#include <QComboBox>
#include <memory>

#include "support/WindowChecks.h"
#include "window/Program.h"
#include "design/HobClass.h"
#include "support/RecordingCanvas.h"
#include "ui/Unit3/TForm3.h"
#include "ui/Unit4/TForm4.h"
#include "ui/Unit5/TForm5.h"

namespace {

// Runs the real step windows on one Program, so they share its design record and its window order.
// Signals carry the chain forwards: a Next button emits a request and the connection shows the
// following window. The way back goes through activation: when a window closes, the one below
// becomes active, recomputes, and closes too if CancelMark is set in the record. Each test begins
// with startDesign, which clears the mark.
class DesignChain : public ::testing::Test {
  protected:
    DesignChain() {
        program.printer = std::make_unique<print::RecordingCanvas>();
        design::HobDesign& record = program.design;
        record.Degree = 8;
        record.Module = 1;
        record.Zk = 17;
        record.WheelMaterial = "Сталь 45";
        record.HeightFactor = 1;
        QObject::connect(&typeWindow, &TForm3::mainDimensionsRequested, &mainWindow,
                         &TForm4::showWindow);
        QObject::connect(&mainWindow, &TForm4::toothProfileRequested, &profileWindow,
                         &TForm5::showWindow);
        // The menu is shown first so that it lies below the steps and is what remains active once
        // they have closed.
        menu.showWindow();
    }

    // What the main menu's "Расчет основных размеров" does.
    void startDesign() {
        design::HobDesign& record = program.design;
        design::DeriveHobClass(record);
        record.TypeChoice = design::DeriveTypeChoice(record);
        record.CancelMark = 0;
        typeWindow.showWindow();
    }
    // Leaves all three steps open, each above the one before, with the tooth profile active.
    void toToothProfile() {
        startDesign();
        clickButton(typeWindow, "Button1");
        clickButton(mainWindow, "Button1");
    }
    // Looks at the three steps alone; whether the menu is active has to be checked separately.
    bool noStepShown() const {
        return !typeWindow.isVisible() && !mainWindow.isVisible() && !profileWindow.isVisible();
    }

    // Declared before the windows because they are constructed with it. Members are destroyed in
    // reverse order, so it also outlives them.
    Program program;
    ProgramWindow menu{program.windows, QStringLiteral("menu"), QSize(406, 316)};
    TForm3 typeWindow{program};
    TForm4 mainWindow{program};
    TForm5 profileWindow{program};
};

TEST_F(DesignChain, NextOpensEachStepOverTheLast) {
    toToothProfile();
    ASSERT_NE(program.design.HobType, 0);
    EXPECT_TRUE(typeWindow.isVisible());
    EXPECT_TRUE(mainWindow.isVisible());
    EXPECT_TRUE(profileWindow.isVisible());
    EXPECT_EQ(program.windows.active(), &profileWindow);
}

// One click closes three windows: the profile sets the mark and closes, the main dimensions become
// active, see the mark and close, and the type window does the same.
TEST_F(DesignChain, CancelInTheToothProfileUnwindsToTheMainMenu) {
    toToothProfile();
    clickButton(profileWindow, "Button2");
    EXPECT_TRUE(noStepShown());
    EXPECT_EQ(program.windows.active(), &menu);
    EXPECT_EQ(program.design.CancelMark, design::cancelmark::CancelChain);
}

TEST_F(DesignChain, CancelInTheMainDimensionsUnwindsToTheMainMenu) {
    startDesign();
    clickButton(typeWindow, "Button1");
    clickButton(mainWindow, "Button2");
    EXPECT_TRUE(noStepShown());
    EXPECT_EQ(program.windows.active(), &menu);
}

// The cancelled run leaves the mark set in the shared record. Without the reset in startDesign the
// type window would close again as soon as it was shown.
TEST_F(DesignChain, AfterTheCancelTheNextDesignStartsNormally) {
    toToothProfile();
    clickButton(profileWindow, "Button2");

    startDesign();
    EXPECT_TRUE(typeWindow.isVisible());
    EXPECT_EQ(program.windows.active(), &typeWindow);
    clickButton(typeWindow, "Button1");
    EXPECT_TRUE(mainWindow.isVisible());
    EXPECT_EQ(program.windows.active(), &mainWindow);
}

// Activating the menu and then the main dimensions puts the menu directly below them. Cancel
// therefore returns to the menu, and the type window stays open with the mark set until it is
// activated itself.
TEST_F(DesignChain, AStepReachedLaterWithTheMarkClosesItself) {
    startDesign();
    clickButton(typeWindow, "Button1");
    program.windows.platformActivated(menu);
    program.windows.platformActivated(mainWindow);
    clickButton(mainWindow, "Button2");
    EXPECT_EQ(program.windows.active(), &menu);
    ASSERT_TRUE(typeWindow.isVisible());

    program.windows.platformActivated(typeWindow);
    EXPECT_FALSE(typeWindow.isVisible());
    EXPECT_EQ(program.windows.active(), &menu);
}

TEST_F(DesignChain, BackFromTheToothProfileRecomputesTheMainDimensions) {
    toToothProfile();
    const QString flutes = labelText(mainWindow, "LZ0");
    // The zero shows that the flutes are computed again: a window that merely came back to the
    // front would leave it in the record.
    program.design.Z0 = 0;
    clickButton(profileWindow, "Button1");

    EXPECT_FALSE(profileWindow.isVisible());
    EXPECT_EQ(program.windows.active(), &mainWindow);
    EXPECT_EQ(labelText(mainWindow, "LZ0"), flutes);
    EXPECT_NE(program.design.Z0, 0);
}

TEST_F(DesignChain, SwitchingTheHandSwapsTheFlankAngles) {
    toToothProfile();
    const QString right = labelText(profileWindow, "LUr");
    const QString left = labelText(profileWindow, "LUl");
    // With equal angles a swap could not be seen, and the comparisons at the end would prove
    // nothing.
    ASSERT_NE(right, left);

    // Goes back through both steps to the type window, changes the hand there and comes forward
    // again, so the new hand passes through every step's own computation.
    clickButton(profileWindow, "Button1");
    clickButton(mainWindow, "Button3");
    auto* hand = findControl<QComboBox>(typeWindow, "Box2");
    hand->setCurrentIndex(hand->findText(QStringLiteral("Левозаходная")));
    clickButton(typeWindow, "Button1");
    clickButton(mainWindow, "Button1");

    EXPECT_EQ(labelText(profileWindow, "LUr"), left);
    EXPECT_EQ(labelText(profileWindow, "LUl"), right);
}

}  // namespace
