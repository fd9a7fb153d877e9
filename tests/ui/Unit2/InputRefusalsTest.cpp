// What the input window's fields tell the user when they refuse a character: the refusal
// signal for every refused character, and in the module field a hint that the module takes
// the point when the refused character is a comma. The texts and rules stay as they are.
#include <QClipboard>
#include <QGuiApplication>

#include "InputWindowFixture.h"
#include "support/FieldPaste.h"
#include "support/RefusalRecorder.h"
#include "ui/common/FieldKeys.h"

namespace {

const QString PointHint = QStringLiteral("Модуль вводится с точкой: 2.5");

struct RefusalCase {
    const char* name;
    const char* field;
    const char* start;  // the field's text before typing
    const char* typed;
    const char* result;
    int signalCount;  // one for each refused character
    int hints;
};

void PrintTo(const RefusalCase& c, std::ostream* os) {
    *os << c.name;
}

const RefusalCase RefusalCases[] = {
    {"ModuleDigitsAndPoint", "BoxMk", "", "2.25", "2.25", 0, 0},
    {"ModuleCommaByHabit", "BoxMk", "", "2,5", "25", 1, 1},
    {"ModuleLetterAndMinus", "BoxMk", "", "x-1", "1", 2, 0},
    {"ModuleCyrillicComma", "BoxMk", "", "2б5", "25", 1, 0},
    {"ToothDigits", "EdZk", "", "40", "40", 0, 0},
    {"ToothPointAndComma", "EdZk", "", "4.,0", "40", 2, 0},
    {"DegreeAnyDigit", "BoxST", "7", "8", "7", 1, 0},
    {"MaterialAnyLetter", "Box", "Сталь 45", "Ст", "Сталь 20 Х", 2, 0},
    {"HeightAnyDigit", "BoxKv", "1", "1", "1", 1, 0},
};

class Refusing : public InputWindowFixture, public ::testing::WithParamInterface<RefusalCase> {
  protected:
    RefusalRecorder refusals;
};

TEST_P(Refusing, SignalsEachRefusedCharacterAndHintsThePointForAComma) {
    const RefusalCase& c = GetParam();
    paste(c.field, QString::fromUtf8(c.start));
    const std::vector<ShownBox> shown =
        answerBoxes([&] { typeInto(c.field, QString::fromUtf8(c.typed)); });
    EXPECT_EQ(text(c.field), QString::fromUtf8(c.result));
    EXPECT_TRUE(shown.empty());
    EXPECT_EQ(refusals.signalCount(), c.signalCount);
    ASSERT_EQ(refusals.hints().size(), static_cast<std::size_t>(c.hints));
    for (const RefusalRecorder::Hint& hint : refusals.hints()) {
        EXPECT_EQ(hint.field, control<QWidget>(c.field));
        EXPECT_EQ(hint.text, PointHint);
    }
}

INSTANTIATE_TEST_SUITE_P(EachField, Refusing, ::testing::ValuesIn(RefusalCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Enter has a meaning of its own in the fields (it moves on, or reads the module); Backspace
// edits. Neither is a refusal where the rule lets it act.
TEST_F(InputWindowFixture, EnterAndBackspaceGiveNoRefusalSignal) {
    RefusalRecorder refusals;
    paste("BoxMk", QStringLiteral("2.5"));
    control<QWidget>("BoxMk")->setFocus();
    key(Qt::Key_Backspace, QStringLiteral("\b"));
    enter();
    EXPECT_EQ(refusals.signalCount(), 0);
    EXPECT_EQ(focused()->objectName(), QStringLiteral("EdZk"));
}

// A text pasted with a comma gives one signal and the hint, and keeps what the rule lets in.
TEST_F(InputWindowFixture, APastedCommaGivesOneSignalAndTheHint) {
    RefusalRecorder refusals;
    paste("BoxMk", QString());
    QGuiApplication::clipboard()->setText(QStringLiteral("2,,5"));
    control<QWidget>("BoxMk")->setFocus();
    QTest::keyClick(control<QWidget>("BoxMk"), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(text("BoxMk"), QStringLiteral("25"));
    EXPECT_EQ(refusals.signalCount(), 1);
    ASSERT_FALSE(refusals.hints().empty());
    EXPECT_EQ(refusals.hints().back().text, PointHint);
}

// A paste longer than the room left in the field is cut to it: the cut part is refused
// like a refused character, one signal for the paste; a paste that fits gives none.
TEST_F(InputWindowFixture, APasteCutToTheFieldsRoomGivesOneSignal) {
    const struct {
        qsizetype length;
        int signalCount;
    } cases[] = {{FieldCapacity - 1, 0}, {FieldCapacity, 1}, {1'000'000, 1}};
    for (const auto& c : cases) {
        RefusalRecorder refusals;
        paste("BoxMk", QStringLiteral("1"));
        QGuiApplication::clipboard()->setText(QString(c.length, u'5'));
        QWidget* field = control<QWidget>("BoxMk");
        field->setFocus();
        textFieldOf(field)->end(false);
        QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(text("BoxMk").size(), FieldCapacity) << c.length;
        EXPECT_EQ(refusals.signalCount(), c.signalCount) << c.length;
    }
}

// Without the recorder the hint is a label of the window just below the module field.
TEST_F(InputWindowFixture, TheCommaHintShowsBelowTheModuleField) {
    paste("BoxMk", QStringLiteral("2"));
    typeInto("BoxMk", QStringLiteral(","));
    auto* hint = window.findChild<QLabel*>(QStringLiteral("FieldHint"));
    ASSERT_NE(hint, nullptr);
    EXPECT_TRUE(hint->isVisible());
    EXPECT_EQ(hint->text(), PointHint);
    const QRect field = combo("BoxMk")->geometry();
    EXPECT_EQ(hint->geometry().top(), field.bottom() + 2);
    EXPECT_EQ(hint->geometry().right(), field.right());
    EXPECT_EQ(text("BoxMk"), QStringLiteral("2"));
}

}  // namespace
