#include <gtest/gtest.h>

#include <QEvent>
#include <QMessageBox>
#include <QPushButton>

#include "support/ModalAnswer.h"
#include "JournalingWindows.h"
#include "support/MessageBoxRecorder.h"
#include "window/MessageBoxes.h"

namespace {

// The window system reporting a window active, as it does for a click or of its own
// accord after a hide.
void windowSystemActivates(QWidget& window) {
    QEvent activate(QEvent::WindowActivate);
    QApplication::sendEvent(&window, &activate);
}

using ActivationOrder = StepWindowsTest;

TEST_F(ActivationOrder, ShowingAWindowRunsItsActivationAndPutsItOnTop) {
    menu.showWindow();
    form3.showWindow();
    EXPECT_EQ(journal, QStringList({"menu", "form3"}));
    EXPECT_EQ(stack.active(), &form3);
    EXPECT_TRUE(menu.isVisible());
}

TEST_F(ActivationOrder, CancelInTheLastStepUnwindsTheWholeChainOneWindowAfterTheOther) {
    showInTurn({&menu, &form3, &form4, &form5});
    cancelMark = true;
    form5.closeWindow();
    // Each window's work ends before the next one down begins.
    EXPECT_EQ(journal, QStringList({"form4 (hidden)", "form3 (hidden)", "menu"}));
    EXPECT_FALSE(form3.isVisible());
    EXPECT_FALSE(form4.isVisible());
    EXPECT_EQ(stack.active(), &menu);
    settle();
}

TEST_F(ActivationOrder, CancelInTheMiddleStepUnwindsTheStepsBelowIt) {
    showInTurn({&menu, &form3, &form4});
    cancelMark = true;
    form4.closeWindow();
    EXPECT_EQ(journal, QStringList({"form3 (hidden)", "menu"}));
    EXPECT_EQ(stack.active(), &menu);
}

TEST_F(ActivationOrder, ClosingTheActiveWindowReactivatesTheWindowBeneath) {
    showInTurn({&menu, &form3, &form4, &form5});
    form5.closeWindow();
    EXPECT_EQ(journal, QStringList({"form4"}));
    EXPECT_EQ(stack.active(), &form4);
    form4.closeWindow();
    EXPECT_EQ(journal, QStringList({"form4", "form3"}));
    EXPECT_TRUE(form3.isVisible());
    settle();
}

TEST_F(ActivationOrder, ClosingAWindowThatIsNotActiveRunsNothing) {
    showInTurn({&menu, &form3, &form4});
    form3.closeWindow();
    EXPECT_TRUE(journal.isEmpty());
    EXPECT_EQ(stack.active(), &form4);
    form4.closeWindow();
    EXPECT_EQ(journal, QStringList({"menu"}));
}

TEST_F(ActivationOrder, ShowingAShownWindowBringsItToTheFrontAndRunsItsActivationAgain) {
    showInTurn({&menu, &form3});
    form3.showWindow();
    EXPECT_EQ(journal, QStringList({"form3"}));

    form4.showWindow();
    form3.showWindow();
    EXPECT_EQ(stack.active(), &form3);
    // The window it was raised over is now beneath it.
    form3.closeWindow();
    EXPECT_EQ(journal, QStringList({"form3", "form4", "form3", "form4"}));
}

TEST_F(ActivationOrder, AClickOnALowerWindowMovesItToTheTopAndRunsItsActivation) {
    showInTurn({&menu, &form3});
    menu.activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !journal.isEmpty(); }));
    EXPECT_EQ(journal, QStringList({"menu"}));
    EXPECT_EQ(stack.active(), &menu);
    EXPECT_TRUE(form3.isVisible());

    // Closing the menu now goes back to the step it was clicked over.
    menu.closeWindow();
    EXPECT_EQ(journal, QStringList({"menu", "form3"}));
}

TEST_F(ActivationOrder, AClickCountsAfterTheActiveWindowWasShownAgain) {
    showInTurn({&menu, &form3});
    // Already active: the window system has nothing to report for it.
    form3.showWindow();
    menu.activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([&] { return journal.size() == 2; }));
    EXPECT_EQ(journal, QStringList({"form3", "menu"}));
}

TEST_F(ActivationOrder, ActivationsOfTheActiveWindowOrOfAHiddenOneRunNothing) {
    showInTurn({&menu, &form3, &form4});
    form4.closeWindow();
    settle();
    windowSystemActivates(form3);  // late, already the program's active window
    windowSystemActivates(form4);  // hidden
    EXPECT_EQ(journal, QStringList({"form3"}));
    EXPECT_EQ(stack.active(), &form3);
}

TEST_F(ActivationOrder, AWindowSystemChoiceAfterAHideGivesWayToTheProgramsOrder) {
    showInTurn({&menu, &form3, &form4});
    form4.closeWindow();
    // Before the window system reports the window asked for, it activates another.
    windowSystemActivates(menu);
    EXPECT_EQ(journal, QStringList({"form3"}));
    EXPECT_EQ(stack.active(), &form3);
    settle();
    EXPECT_EQ(journal, QStringList({"form3"}));
}

TEST_F(ActivationOrder, AMessageBoxTriggersNoActivation) {
    showInTurn({&menu, &form3});
    const bool answered =
        answerModal([] { showWarning("Проверка"); },
                    [](QWidget& box) {
                        // The box takes the activation from the window.
                        ASSERT_TRUE(QTest::qWaitFor([&] { return box.isActiveWindow(); }));
                        auto& message = dynamic_cast<QMessageBox&>(box);
                        message.button(QMessageBox::Ok)->click();
                    });
    ASSERT_TRUE(answered);
    // The window under the box gets the activation back, also where the window system
    // would leave no window active, and a window manager's own choice changes nothing.
    windowSystemActivates(menu);
    settle();
    windowSystemActivates(form3);
    EXPECT_TRUE(journal.isEmpty());
    EXPECT_EQ(stack.active(), &form3);
}

TEST_F(ActivationOrder, AModalWindowStaysOutsideTheOrder) {
    showInTurn({&menu});
    StepWindow about{stack, "about", journal};
    const bool answered = answerModal([&] { about.exec(); },
                                      [](QWidget& box) { dynamic_cast<QDialog&>(box).accept(); });
    ASSERT_TRUE(answered);
    windowSystemActivates(menu);
    EXPECT_TRUE(journal.isEmpty());
    EXPECT_EQ(stack.active(), &menu);
}

TEST_F(ActivationOrder, AnErrorInAnActivationIsShownAndTheOrderGoesOn) {
    MessageBoxRecorder boxes;
    showInTurn({&menu});
    form3.failsOnActivation = true;
    form3.showWindow();
    EXPECT_EQ(boxes.errors(), QStringList({"Сбой активации."}));
    EXPECT_EQ(stack.active(), &form3);

    form4.showWindow();
    form4.closeWindow();
    EXPECT_EQ(journal, QStringList({"form3", "form4", "form3"}));
}

TEST_F(ActivationOrder, ADestroyedWindowLeavesTheOrder) {
    showInTurn({&menu});
    {
        StepWindow transient{stack, "transient", journal};
        transient.showWindow();
    }
    EXPECT_EQ(stack.active(), &menu);
    form3.showWindow();
    form3.closeWindow();
    EXPECT_EQ(journal, QStringList({"transient", "form3", "menu"}));
}

}  // namespace
