/*
 * Checks that a refused entry puts a timed hint beside its field, and that a recorder's hooks take
 * both the signal and the hint instead. The fixture shows a window holding one field and looks the
 * hint up by object name on each call, so the tests rest on that name and on the label living
 * inside the window.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include "support/QStringPrinting.h"
#include "support/RefusalRecorder.h"
#include "window/ActivationStack.h"
#include "window/ProgramWindow.h"
#include "window/Refusals.h"

namespace {

class FieldHint : public ::testing::Test {
  protected:
    FieldHint() {
        field->setGeometry(349, 123, 70, 24);
        window.showWindow();
    }
    QLabel* hint() { return window.findChild<QLabel*>(QStringLiteral("FieldHint")); }

    // The stack comes before the window, which is built with it and destroyed first; the window,
    // as parent, deletes the field.
    ActivationStack stack;
    ProgramWindow window{stack, QStringLiteral("window"), QSize(438, 405)};
    QLineEdit* field = new QLineEdit(&window);
};

TEST_F(FieldHint, StandsJustBelowTheFieldRightAlignedInsideTheWindowAndGoesAfterItsTime) {
    const QString text = QStringLiteral("Модуль вводится с точкой: 2.5");
    showFieldHint(*field, text);
    ASSERT_NE(hint(), nullptr);
    EXPECT_TRUE(hint()->isVisible());
    EXPECT_EQ(hint()->text(), text);
    EXPECT_EQ(hint()->geometry().top(), field->geometry().bottom() + 2);
    EXPECT_EQ(hint()->geometry().right(), field->geometry().right());
    EXPECT_GE(hint()->geometry().left(), 0);
    EXPECT_GE(hint()->width(), hint()->fontMetrics().horizontalAdvance(text));

    // A second hint takes the place of the first and starts its time again.
    const auto* timer = hint()->findChild<QTimer*>();
    ASSERT_NE(timer, nullptr);
    QTest::qWait(500);
    // If the full time is T, about T - 500 is left here and a restart brings back about T, so the
    // margin of 250 allows for delay.
    const int before = timer->remainingTime();
    showFieldHint(*field, text);
    // Half a second back on the clock, whatever the load of the machine took meanwhile.
    EXPECT_GE(timer->remainingTime(), before + 250);
    EXPECT_EQ(window.findChildren<QLabel*>(QStringLiteral("FieldHint")).size(), 1);
    QTRY_VERIFY_WITH_TIMEOUT(!hint()->isVisible(), 3000);
}

TEST_F(FieldHint, KeepsInsideTheWindowBesideAFieldAtItsLeftEdge) {
    field->setGeometry(2, 10, 20, 24);
    showFieldHint(*field, QStringLiteral("Модуль вводится с точкой: 2.5"));
    // The field's right edge is at 2 + 20 - 1 = 21, so a right-aligned hint wider than 22 pixels
    // would start left of the window.
    EXPECT_EQ(hint()->x(), 0);
}

TEST(Refusals, GoToTheHooksWhileTheyAreSet) {
    QWidget field;
    RefusalRecorder recorder;
    signalRefusal();
    showFieldHint(field, QStringLiteral("подсказка"));
    EXPECT_EQ(recorder.signalCount(), 1);
    ASSERT_EQ(recorder.hints().size(), 1u);
    EXPECT_EQ(recorder.hints()[0].field, &field);
    EXPECT_EQ(recorder.hints()[0].text, QStringLiteral("подсказка"));
    EXPECT_EQ(field.findChild<QLabel*>(), nullptr);
}

}  // namespace
