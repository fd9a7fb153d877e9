/*
 * Checks that Enter and the keypad Enter press a focused button as Space does, and that the focus
 * mark is drawn as soon as the window is shown. The fixture opens a real ProgramWindow over its
 * own ActivationStack. The key tests move the focus, send events with press() and count clicked
 * signals; the last test reads the style state and compares pictures of the button.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QCheckBox>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QStyleOption>
#include <QTest>

#include "window/ActivationStack.h"
#include "window/Controls.h"
#include "window/ProgramWindow.h"

namespace {

// A program window with a button of each kind and a field that leaves Enter alone.
class ButtonKeys : public ::testing::Test {
  protected:
    // The push button has the focus before the window is shown, and tests that press Enter without
    // moving the focus rely on this. The wait is checked with EXPECT because ASSERT returns from
    // the function, which GoogleTest does not allow in a constructor.
    ButtonKeys() {
        check->setGeometry(10, 45, 110, 20);
        radio->setGeometry(10, 70, 110, 20);
        field->setGeometry(10, 95, 110, 24);
        push->setFocus();
        window.showWindow();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    // Enter as the platform delivers it: to the focused control first.
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
               bool autoRepeat = false) {
        for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
            QKeyEvent event(type, key, modifiers, QStringLiteral("\r"), autoRepeat);
            // The focused widget is looked up anew for each event, so the release follows the
            // focus if the press has moved it.
            QApplication::sendEvent(window.focusWidget(), &event);
        }
    }

    // Declared before the window that is constructed with it, so it is destroyed after it. The
    // check box, radio button and field belong to the window as its children and need no delete
    // here.
    ActivationStack stack;
    ProgramWindow window{stack, QStringLiteral("window"), QSize(200, 130)};
    QPushButton* push =
        addButton(&window, "Button1", QRect(10, 10, 110, 25), QStringLiteral("Печать"), window.font());
    QCheckBox* check = new QCheckBox(QStringLiteral("с исх. данными"), &window);
    QRadioButton* radio = new QRadioButton(QStringLiteral("Тип 1"), &window);
    QLineEdit* field = new QLineEdit(&window);
};

TEST_F(ButtonKeys, EnterAndTheKeypadEnterPressTheFocusedButtonAsSpaceDoes) {
    struct Case {
        const char* name;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    };
    const Case cases[] = {
        {"Space", Qt::Key_Space, Qt::NoModifier},
        {"Enter", Qt::Key_Return, Qt::NoModifier},
        {"keypad Enter", Qt::Key_Enter, Qt::KeypadModifier},
    };
    for (const Case& c : cases) {
        for (QAbstractButton* button : std::initializer_list<QAbstractButton*>{push, check, radio}) {
            button->setFocus(Qt::TabFocusReason);
            // A new spy for each button and key, so the expected count is one and not a running
            // total.
            QSignalSpy clicked(button, &QAbstractButton::clicked);
            if (c.key == Qt::Key_Space) {
                QTest::keyClick(button, Qt::Key_Space);
            } else {
                press(c.key, c.modifiers);
            }
            EXPECT_EQ(clicked.count(), 1) << c.name << " on " << button->text().toStdString();
        }
    }
    EXPECT_TRUE(check->isChecked());  // three presses: on, off, on
    // A click on a checked radio button leaves it checked, so three presses end as one does.
    EXPECT_TRUE(radio->isChecked());
}

TEST_F(ButtonKeys, EnterHeldDownPressesOnceAndADisabledButtonNotAtAll) {
    QSignalSpy clicked(push, &QAbstractButton::clicked);
    press(Qt::Key_Return);
    // The repeats differ from the first press only in their autoRepeat flag, and the count must
    // stay at one.
    press(Qt::Key_Return, Qt::NoModifier, true);
    press(Qt::Key_Return, Qt::NoModifier, true);
    EXPECT_EQ(clicked.count(), 1);

    QSignalSpy checkClicked(check, &QAbstractButton::clicked);
    // The focus is set while the box is still enabled, since Qt gives none to a disabled widget.
    check->setFocus(Qt::TabFocusReason);
    check->setEnabled(false);
    press(Qt::Key_Return);
    EXPECT_EQ(checkClicked.count(), 0);
}

TEST_F(ButtonKeys, EnterInAFieldPressesNoButtonAndLeavesTheWindowOpen) {
    QSignalSpy clicked(push, &QAbstractButton::clicked);
    field->setFocus(Qt::TabFocusReason);
    press(Qt::Key_Return);
    EXPECT_EQ(clicked.count(), 0);
    EXPECT_TRUE(window.isVisible());
}

// The style draws a focus mark only once the window's focus has moved by keyboard; a
// window of the program shows it from its first showing, before any Tab, and again when it is
// shown anew.
TEST_F(ButtonKeys, TheFocusMarkShowsFromTheFirstShowing) {
    window.closeWindow();
    window.showWindow();
    // A widget reports focus only in the active window, so the state read below depends on this
    // wait.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    ASSERT_EQ(window.focusWidget(), push);
    QStyleOptionButton option;
    option.initFrom(push);
    EXPECT_TRUE(option.state.testFlag(QStyle::State_HasFocus));
    EXPECT_TRUE(option.state.testFlag(QStyle::State_KeyboardFocusChange));

    // The state flags do not prove that the style paints anything, so the button is also drawn
    // with and without the focus and the pictures compared.
    const QImage focused = push->grab().toImage();
    field->setFocus(Qt::OtherFocusReason);
    const QImage unfocused = push->grab().toImage();
    EXPECT_NE(focused, unfocused) << "the focused button looks as any other";
}

}  // namespace
