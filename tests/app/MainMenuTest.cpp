/*
 * Drives the main menu with mouse clicks and keys, and checks its layout, texts and focus, which
 * buttons are enabled and which signals are sent. The MainMenu fixture builds a new Program with
 * its windows for each test and shows form1, so a test starts from the opening state. Signals are
 * caught by spies or by connected lambdas; where the order of steps matters, the lambda records
 * the state while the signal is being sent. B2 and B3 start disabled, so a test that clicks them
 * calls setDesignStepsEnabled(true) first.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include "app/ProgramWindows.h"
#include "print/Typefaces.h"
#include "support/ModalAnswer.h"
#include "support/QStringPrinting.h"
#include "window/Fonts.h"
#include "window/LostWindows.h"
#include "window/Program.h"

namespace {

// The members are public because the endings further down are plain functions that get the fixture
// by reference and use click() and menu from outside.
class MainMenu : public ::testing::Test {
  public:
    MainMenu() { windows.form1.showWindow(); }
    // Pending events are delivered here, while the windows still exist; the members are destroyed
    // after this body.
    ~MainMenu() override { QApplication::processEvents(); }

    QPushButton* button(const char* name) {
        auto* found = windows.form1.findChild<QPushButton*>(name);
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    // Sends real mouse events, so a disabled button does not react as it would to a direct call of
    // its signal.
    void click(const char* name) { QTest::mouseClick(button(name), Qt::LeftButton); }
    bool enabled(const char* name) { return button(name)->isEnabled(); }

    // The order of these three matters: windows is built from program, and menu refers into
    // windows.
    Program program;
    ProgramWindows windows{program};
    TForm1& menu = windows.form1;
};

TEST_F(MainMenu, IsTheFixedSizeWindowOfItsCaption) {
    EXPECT_EQ(menu.windowTitle(), QStringLiteral("Расчет зуборезного инструмента"));
    EXPECT_EQ(menu.size(), QSize(406, 316));
    // Equal least and greatest sizes are what keep the user from resizing the window.
    EXPECT_EQ(menu.minimumSize(), menu.maximumSize());
}

// What one label or button must look like. The height is the font's pixel size, not the height of
// the box.
struct Control {
    const char* name;
    QRect box;  // an empty size: sized to its text
    const char* text;
    QString face;
    int height;
    bool bold;
    QColor colour;  // of a label
};

// In order from top to bottom, which is why L4 stands before L3. The buttons are 25 high and start
// 35 apart (115, 150 and so on to 255), which leaves gaps of 10. L5 has an empty size, so just its
// position is compared.
const Control menuControls[] = {
    {"L1", {4, 9, 398, 29}, "Расчет червячных фрез ", ArialFace, 24, true, Maroon},
    {"L2", {1, 36, 401, 24}, " для нарезания цилиндрических ", ArialFace, 19, true, Navy},
    {"L4", {1, 54, 400, 24}, "зубчатых колес ", ArialFace, 19, true, Navy},
    {"L3", {0, 72, 403, 24}, "с эвольвентным профилем", ArialFace, 19, true, Navy},
    {"B1", {54, 115, 300, 25}, "Исходные данные для проектирования", WindowFace, 13, true, {}},
    {"B2", {54, 150, 300, 25}, "Расчет основных размеров", WindowFace, 13, true, {}},
    {"B3", {54, 185, 300, 25}, "Расчет проверяемых параметров", WindowFace, 13, true, {}},
    {"B4", {54, 220, 300, 25}, "О программе", WindowFace, 13, true, {}},
    {"B5", {54, 255, 300, 25}, "Выход из программы", WindowFace, 13, true, {}},
    {"L5", {174, 292, 0, 0}, "ТЕМК 2000", ArialFace, 13, true, Navy},
};

TEST_F(MainMenu, HasItsControlsAsLaidOut) {
    for (const Control& control : menuControls) {
        auto* widget = menu.findChild<QWidget*>(control.name);
        ASSERT_NE(widget, nullptr) << control.name;
        if (control.box.isEmpty()) {
            EXPECT_EQ(widget->pos(), control.box.topLeft()) << control.name;
        } else {
            EXPECT_EQ(widget->geometry(), control.box) << control.name;
        }
        // The face asked for may be replaced on this machine, so the expected name goes through
        // installedFace too.
        EXPECT_EQ(widget->font().family(), print::installedFace(control.face)) << control.name;
        EXPECT_EQ(widget->font().pixelSize(), control.height) << control.name;
        EXPECT_EQ(widget->font().bold(), control.bold) << control.name;
        // A widget that is not a label is taken for a push button. The colour is compared for
        // labels alone; the buttons leave it invalid in the table.
        if (auto* label = qobject_cast<QLabel*>(widget)) {
            EXPECT_EQ(label->text(), QString::fromUtf8(control.text)) << control.name;
            EXPECT_EQ(label->palette().color(QPalette::WindowText), control.colour) << control.name;
            if (!control.box.isEmpty()) {
                EXPECT_TRUE(label->alignment().testFlag(Qt::AlignHCenter)) << control.name;
            }
        } else {
            EXPECT_EQ(qobject_cast<QPushButton*>(widget)->text(), QString::fromUtf8(control.text));
        }
    }
}

TEST_F(MainMenu, StartsWithOnlyInputAboutAndExitEnabledAndTheFocusOnB1) {
    EXPECT_TRUE(enabled("B1"));
    EXPECT_FALSE(enabled("B2"));
    EXPECT_FALSE(enabled("B3"));
    EXPECT_TRUE(enabled("B4"));
    EXPECT_TRUE(enabled("B5"));
    EXPECT_EQ(menu.focusWidget(), button("B1"));
}

TEST_F(MainMenu, TabsFromB1ToB5) {
    menu.setDesignStepsEnabled(true);
    QWidget* next = button("B1");
    for (const char* name : {"B2", "B3", "B4", "B5"}) {
        // nextInFocusChain passes over nothing, not even a label or a disabled button, so the five
        // buttons must follow one another directly.
        next = next->nextInFocusChain();
        EXPECT_EQ(next, button(name)) << name;
    }
}

TEST_F(MainMenu, InputWithdrawsTheDesignStepsUntilTheDataIsConfirmed) {
    QSignalSpy input(&menu, &TForm1::inputRequested);
    menu.setDesignStepsEnabled(true);
    bool stepsOffWhenAsked = false;
    // Read inside the signal: B2 and B3 must already be off when the input is asked for, not just
    // after the click returns.
    QObject::connect(&menu, &TForm1::inputRequested,
                     [&] { stepsOffWhenAsked = !enabled("B2") && !enabled("B3"); });
    click("B1");
    EXPECT_EQ(input.count(), 1);
    EXPECT_TRUE(stepsOffWhenAsked);

    menu.setDesignStepsEnabled(true);
    EXPECT_TRUE(enabled("B2"));
    EXPECT_TRUE(enabled("B3"));
}

// The design before the click on B2, and the class and type choice that must come out of it.
// One-letter classes carry a leading space, as in " A", and are compared with it.
struct DesignStart {
    const char* name;
    int degree;
    double module;
    std::string hobClass;
    int typeChoice;
};

TEST_F(MainMenu, B2DerivesClassAndTypesAndClearsTheCancelMarkBeforeTheTypeWindowOpens) {
    const DesignStart starts[] = {
        {"class AA, small module", 7, 10, "AA", 4},
        {"class A, middle module", 8, 8, " A", 5},
        {"class D, large module", 11, 16, " D", 3},
    };
    menu.setDesignStepsEnabled(true);
    for (const DesignStart& start : starts) {
        program.design.Degree = start.degree;
        program.design.Module = start.module;
        // Neither value is an expected one, so the test passes only if B2 itself writes both.
        program.design.TypeChoice = 0;
        program.design.CancelMark = design::cancelmark::CancelChain;
        design::HobDesign seen;
        int requests = 0;
        const auto connection = QObject::connect(&menu, &TForm1::designRequested, [&] {
            // Copies the whole design at the moment of the signal, so a value filled in later
            // would not count.
            seen = program.design;
            ++requests;
        });
        click("B2");
        // The lambda refers to variables of this pass, so it must be gone before they are.
        QObject::disconnect(connection);
        EXPECT_EQ(requests, 1) << start.name;
        EXPECT_EQ(seen.HobClass, start.hobClass) << start.name;
        EXPECT_EQ(seen.TypeChoice, start.typeChoice) << start.name;
        EXPECT_EQ(seen.CancelMark, 0) << start.name;
    }
}

TEST_F(MainMenu, B3AsksForTheTolerances) {
    QSignalSpy tolerances(&menu, &TForm1::tolerancesRequested);
    menu.setDesignStepsEnabled(true);
    click("B3");
    // The second click shows that B3 stays enabled after use, unlike B1, which switches the design
    // steps off.
    click("B3");
    EXPECT_EQ(tolerances.count(), 2);
}

TEST_F(MainMenu, B4ShowsTheAboutBoxModallyAndReturnsWhenItCloses) {
    QWidget* shown = nullptr;
    // The click does not return while the box is open, so the second function presses the box's
    // own button from within the modal run.
    const bool answered =
        answerModal([&] { click("B4"); },
                    [&](QWidget& modal) {
                        shown = &modal;
                        QTest::mouseClick(modal.findChild<QPushButton*>("Button1"), Qt::LeftButton);
                    });
    ASSERT_TRUE(answered);
    EXPECT_EQ(shown, &windows.form6);
    EXPECT_FALSE(windows.form6.isVisible());
    EXPECT_EQ(program.windows.active(), &menu);
    EXPECT_TRUE(menu.isVisible());
}

// A way to end the program. The lambdas capture nothing, so they fit a plain function pointer and
// get the fixture as an argument.
struct Ending {
    const char* name;
    void (*end)(MainMenu&);
};

TEST_F(MainMenu, B5AndTheCloseBoxEndTheProgramWithoutAQuestion) {
    const Ending endings[] = {
        {"B5", [](MainMenu& test) { test.click("B5"); }},
        {"close box", [](MainMenu& test) { test.menu.close(); }},
        {"its window destroyed by the window system",
         [](MainMenu& test) { closeLostWindow(test.menu); }},
    };
    for (const Ending& ending : endings) {
        // The ending before this one hid the menu, so it is shown anew. The spy is new as well, so
        // each ending must send the signal exactly once.
        menu.showWindow();
        QSignalSpy ended(&menu, &TForm1::programEnded);
        ending.end(*this);
        EXPECT_EQ(ended.count(), 1) << ending.name;
        EXPECT_FALSE(menu.isVisible()) << ending.name;
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << ending.name;
    }
}

// Both checks are needed: the window could stay visible and still announce the end, or hide
// without announcing it.
TEST_F(MainMenu, EscapeLeavesTheMenuOpen) {
    QSignalSpy ended(&menu, &TForm1::programEnded);
    QTest::keyClick(&menu, Qt::Key_Escape);
    EXPECT_TRUE(menu.isVisible());
    EXPECT_EQ(ended.count(), 0);
}

}  // namespace
