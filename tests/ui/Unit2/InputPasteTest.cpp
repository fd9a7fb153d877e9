// Texts put into the input window's fields other than by typing: the keyboard's and the
// context menu's paste, a drop and an input method's text. Each goes through the field's rule as
// typed keys do.
#include <QClipboard>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <ostream>

#include "InputWindowFixture.h"
#include "support/FieldPaste.h"
#include "ui/common/FieldKeys.h"

namespace {

void pasteWithKeys(QWidget* field, Qt::Key key, Qt::KeyboardModifiers modifiers) {
    field->setFocus();
    QTest::keyClick(field, key, modifiers);
}

void pasteWithControlV(QWidget* field) {
    pasteWithKeys(field, Qt::Key_V, Qt::ControlModifier);
}
void pasteWithShiftInsert(QWidget* field) {
    pasteWithKeys(field, Qt::Key_Insert, Qt::ShiftModifier);
}

// An input method hands its composed text to the focused field.
void composeWithInputMethod(QWidget* field) {
    field->setFocus();
    QInputMethodEvent event;
    event.setCommitString(QGuiApplication::clipboard()->text());
    QCoreApplication::sendEvent(field, &event);
}

struct PasteWay {
    const char* name;
    void (*paste)(QWidget* field);
};

void PrintTo(const PasteWay& way, std::ostream* os) {
    *os << way.name;
}

const PasteWay PasteWays[] = {
    {"ControlV", pasteWithControlV},         {"ShiftInsert", pasteWithShiftInsert},
    {"ContextMenu", pasteFromContextMenu},   {"Drop", dropClipboard},
    {"InputMethod", composeWithInputMethod},
};

struct PasteCase {
    const char* field;
    const char* pasted;
    const char* result;  // the field's text afterwards, its text at first being the default
};

void PrintTo(const PasteCase& c, std::ostream* os) {
    *os << c.field << " \"" << c.pasted << '"';
}

const PasteCase PasteCases[] = {
    // The fields whose typing is refused take no pasted text either.
    {"BoxST", "-2147483648", "7"},
    {"BoxST", "0", "7"},
    {"Box", "<b>bold</b>", "Сталь 20 Х"},
    {"BoxKv", "1e300", "1"},
    // The module and teeth fields take a pasted text as if it were typed.
    {"BoxMk", "2,5x.25", "125.25"},
    {"EdZk", "4a0 -1", "17401"},
};

class Pasting : public InputWindowFixture,
                public ::testing::WithParamInterface<std::tuple<PasteWay, PasteCase>> {};

TEST_P(Pasting, GoesThroughTheFieldsRule) {
    const auto& [way, c] = GetParam();
    QGuiApplication::clipboard()->setText(QString::fromUtf8(c.pasted));
    QWidget* field = control<QWidget>(c.field);
    textFieldOf(field)->end(false);
    const std::vector<ShownBox> shown = answerBoxes([&] { way.paste(field); });
    EXPECT_EQ(text(c.field), QString::fromUtf8(c.result));
    EXPECT_TRUE(shown.empty());
}

std::string PasteCaseName(const ::testing::TestParamInfo<std::tuple<PasteWay, PasteCase>>& info) {
    const auto& [way, c] = info.param;
    std::string name = std::string(way.name) + "Into" + c.field + "_" + std::to_string(info.index);
    return name;
}

INSTANTIATE_TEST_SUITE_P(EachWayAndField, Pasting,
                         ::testing::Combine(::testing::ValuesIn(PasteWays),
                                            ::testing::ValuesIn(PasteCases)),
                         PasteCaseName);

// A pasted text is typed character by character: a tooth text that no longer reads as a
// whole number stops the rest at the conversion error, as it would stop typing.
TEST_F(InputWindowFixture, APasteStopsAtTheFirstErrorOfTheRule) {
    paste("EdZk", QStringLiteral("99999999999"));
    QGuiApplication::clipboard()->setText(QStringLiteral("12"));
    const std::vector<ShownBox> shown = answerBoxes([&] { pasteWithControlV(teeth()); });
    EXPECT_EQ(teeth()->text(), QStringLiteral("99999999999"));
    EXPECT_EQ(shown, (std::vector<ShownBox>{
                         error(QStringLiteral("'99999999999' is not a valid integer value."))}));
}

// A text far longer than a field holds is cut to the room the field has left before its
// characters meet the rule, so the paste is over at once rather than after a minute; each
// field keeps its text and its label as typing would have left them. (The time itself is
// measured in bench/bench_paste; this bound only tells a paste that freezes the window.)
TEST_F(InputWindowFixture, AMillionCharacterPasteIsCutToTheFieldAndDoesNotHoldTheWindow) {
    const struct {
        const char* field;
        QString result;
    } cases[] = {
        {"BoxMk", QStringLiteral("1") + QString(FieldCapacity - 1, u'5')},
        {"EdZk", QString(FieldCapacity, u'0')},
    };
    for (const auto& c : cases) {
        paste(c.field, c.field == QByteArray("EdZk") ? QString() : QStringLiteral("1"));
        QGuiApplication::clipboard()->setText(
            QString(1'000'000, c.field == QByteArray("EdZk") ? u'0' : u'5'));
        QWidget* field = control<QWidget>(c.field);
        textFieldOf(field)->end(false);
        QElapsedTimer clock;
        clock.start();
        const std::vector<ShownBox> shown = answerBoxes([&] { pasteWithControlV(field); });
        EXPECT_LT(clock.elapsed(), 5000) << c.field;
        EXPECT_EQ(text(c.field), c.result) << c.field;
        EXPECT_TRUE(shown.empty()) << c.field;
    }
    EXPECT_EQ(infM(), QStringLiteral("Модуль - нестандартный"));
    // The full field takes no more typing.
    combo("BoxMk")->setFocus();
    type(QStringLiteral("7"));
    EXPECT_EQ(text("BoxMk").size(), FieldCapacity);
}

// Pasted degree text can no longer reach the record: OK stores the listed degree.
TEST_F(InputWindowFixture, APastedDegreeNeverReachesTheRecord) {
    QGuiApplication::clipboard()->setText(QStringLiteral("-2147483648"));
    pasteFromContextMenu(combo("BoxST"));
    EXPECT_TRUE(clickAnswering("Button2").empty());
    EXPECT_EQ(program.design.Degree, 7);
}

}  // namespace
