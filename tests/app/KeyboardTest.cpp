#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QSignalSpy>
#include <QStyleOption>
#include <QTest>
#include <memory>
#include <vector>

#include "app/ProgramWindows.h"
#include "support/MessageBoxRecorder.h"
#include "support/ModalAnswer.h"
#include "support/QStringPrinting.h"
#include "support/RecordingCanvas.h"
#include "window/Program.h"

namespace {

// Every window of the program, printing to a recorder, its boxes recorded.
class Keyboard : public ::testing::Test {
  protected:
    Keyboard() { program.printer = std::make_unique<print::RecordingCanvas>(); }
    ~Keyboard() override { QApplication::processEvents(); }

    std::vector<ProgramWindow*> all() {
        return {&windows.form1, &windows.form2, &windows.form3, &windows.form4,
                &windows.form5, &windows.form7, &windows.form8};
    }
    // The window shown as the program shows it, and waited for until it has the focus.
    void open(ProgramWindow& window) {
        program.design.CancelMark = design::cancelmark::Clear;
        window.showWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window)) << window.objectName().toStdString();
    }
    // A key as the platform delivers it: to the focused control, which passes on what it
    // does not take.
    static void press(QWidget& window, Qt::Key key, Qt::KeyboardModifiers modifiers) {
        for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
            QKeyEvent event(type, key, modifiers, QStringLiteral("\r"));
            QApplication::sendEvent(window.focusWidget(), &event);
        }
    }

    MessageBoxRecorder boxes;
    Program program;
    ProgramWindows windows{program};
};

// Each window opens with a control focused and its focus mark drawn, before any Tab.
TEST_F(Keyboard, EveryWindowOpensWithItsFocusMarkShowing) {
    for (ProgramWindow* window : all()) {
        open(*window);
        QWidget* focused = window->focusWidget();
        ASSERT_NE(focused, nullptr) << window->metaObject()->className();
        QStyleOption option;
        option.initFrom(focused);
        EXPECT_TRUE(option.state.testFlag(QStyle::State_HasFocus))
            << window->metaObject()->className();
        EXPECT_TRUE(option.state.testFlag(QStyle::State_KeyboardFocusChange))
            << window->metaObject()->className();
        window->closeWindow();
    }
}

// Enter and the keypad's Enter press whichever button has the focus, in every window: the
// push buttons, the type buttons and the check box alike.
TEST_F(Keyboard, EnterPressesTheFocusedButtonInEveryWindow) {
    const std::pair<Qt::Key, Qt::KeyboardModifiers> enters[] = {
        {Qt::Key_Return, Qt::NoModifier}, {Qt::Key_Enter, Qt::KeypadModifier}};
    windows.form1.setDesignStepsEnabled(true);
    for (ProgramWindow* window : all()) {
        open(*window);
        for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
            if (!button->isEnabled() || !button->isVisible() || button->focusPolicy() == Qt::NoFocus)
                continue;
            for (const auto& [key, modifiers] : enters) {
                open(*window);
                button->setFocus(Qt::TabFocusReason);
                QSignalSpy clicked(button, &QAbstractButton::clicked);
                // "О программе" opens its box modally; it is closed as soon as it is up.
                answerModal([&] { press(*window, key, modifiers); },
                            [](QWidget& modal) { modal.close(); });
                EXPECT_EQ(clicked.count(), 1) << window->metaObject()->className() << " "
                                              << button->objectName().toStdString();
            }
        }
        window->closeWindow();
    }
}

}  // namespace
