// Windows whose native window the window system destroyed (another X client's
// XDestroyWindow, as `xdotool windowclose` does): each goes on as if closed by its close
// box. The X event that starts it is seen end to end (tests/e2e); here the windows are
// handed to the reaction directly.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>

#include "support/ModalAnswer.h"
#include "window/ActivationStack.h"
#include "window/LostWindows.h"
#include "window/MessageBoxes.h"
#include "window/ProgramWindow.h"

namespace {

TEST(LostWindows, AMessageBoxLostWhileWaitingEndsItsWaitAsIfClosedWithOk) {
    for (void (*show)(const QString&) : {showWarning, showError}) {
        const bool answered = answerModal([&] { show(QStringLiteral("Неверный модуль 26")); },
                                          [](QWidget& box) { closeLostWindow(box); });
        EXPECT_TRUE(answered);
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    }
}

TEST(LostWindows, AModalProgramWindowLostEndsItsWaitAndComesBackWhenShownAgain) {
    ActivationStack stack;
    ProgramWindow about(stack, QStringLiteral("О программе"), QSize(300, 200));
    int result = -1;
    EXPECT_TRUE(answerModal([&] { result = about.exec(); },
                            [](QWidget& modal) { closeLostWindow(modal); }));
    EXPECT_EQ(result, QDialog::Rejected);
    EXPECT_FALSE(about.isVisible());
    EXPECT_TRUE(answerModal([&] { about.exec(); },
                            [](QWidget& modal) {
                                EXPECT_TRUE(modal.isVisible());
                                EXPECT_NE(modal.internalWinId(), 0u);
                                static_cast<QDialog&>(modal).accept();
                            }));
}

// A step window lost is closed, the window beneath becomes active, and its next showing
// gets a native window of its own again.
TEST(LostWindows, AProgramWindowLostIsClosedAndShownAgainInANewNativeWindow) {
    ActivationStack stack;
    ProgramWindow menu(stack, QStringLiteral("menu"), QSize(406, 316));
    ProgramWindow step(stack, QStringLiteral("step"), QSize(514, 519));
    menu.showWindow();
    step.showWindow();
    const WId lost = step.internalWinId();
    EXPECT_EQ(topLevelWindowWithId(lost), &step);
    closeLostWindow(step);
    EXPECT_FALSE(step.isVisible());
    EXPECT_EQ(stack.active(), &menu);
    EXPECT_EQ(topLevelWindowWithId(lost), nullptr);
    step.showWindow();
    EXPECT_TRUE(step.isVisible());
    EXPECT_EQ(stack.active(), &step);
    EXPECT_NE(step.internalWinId(), 0u);
    EXPECT_NE(step.internalWinId(), lost);
}

TEST(LostWindows, AnIdOfNoWindowOfTheProgramFindsNone) {
    EXPECT_EQ(topLevelWindowWithId(0), nullptr);
    EXPECT_EQ(topLevelWindowWithId(~WId{0}), nullptr);
}

}  // namespace
