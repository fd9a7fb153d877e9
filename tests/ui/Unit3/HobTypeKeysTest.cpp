// No key, paste or drop changes an option field of the hob type window.
#include <QClipboard>
#include <QGuiApplication>
#include <vector>

#include "HobTypeFixture.h"
#include "support/FieldPaste.h"
#include "support/RefusalRecorder.h"

namespace {

// Puts five option fields of the hob type window through key clicks, typed text, paste and drop,
// and checks that none of these leaves a new value behind. Each parameter row names one control;
// the class looks it up by that name and reads it back as text whatever its kind. A combo box is
// usually moved off its default first, so that a return to the default can be told from no change.
// The last test drops the parameters and checks the opposite case, a mouse choice that has to
// last.
struct FixedFieldCase {
    const char* field;
    const char* defaultText;
    const char* chosen;  // an item chosen with the mouse first; nullptr for the edit fields
};

void PrintTo(const FixedFieldCase& c, std::ostream* os) {
    *os << c.field;
}

const std::vector<FixedFieldCase> Fields = {
    {"Box1", "9", "12"},
    {"Box2", "Правозаходная", "Левозаходная"},
    {"Box3", "Шлифованный", "Не шлифованный"},
    {"Edit1", "0", nullptr},
    {"Edit2", "Р6М5", nullptr},
};

const std::vector<Qt::Key> Keys = {Qt::Key_5,     Qt::Key_A,    Qt::Key_Backspace, Qt::Key_Delete,
                                   Qt::Key_Space, Qt::Key_Down, Qt::Key_Up};

class FixedFields : public HobTypeFixture, public ::testing::WithParamInterface<FixedFieldCase> {
  protected:
    QWidget* field() { return control<QWidget>(GetParam().field); }
    // Handles only combo boxes and line edits: a field that is not a combo is taken to be a line
    // edit, and that cast is used without a check.
    QString text() {
        if (auto* combo = qobject_cast<QComboBox*>(field())) return combo->currentText();
        return qobject_cast<QLineEdit*>(field())->text();
    }
    void chooseItem() {
        if (GetParam().chosen == nullptr) return;
        auto* combo = qobject_cast<QComboBox*>(field());
        // findText gives -1 for a text missing from the list, and that index deselects the combo,
        // so the chosen text must match a list item exactly.
        combo->setCurrentIndex(combo->findText(QString::fromUtf8(GetParam().chosen)));
    }
    QString defaultText() { return QString::fromUtf8(GetParam().defaultText); }
};

TEST_P(FixedFields, AnyKeyReleasedSetsTheDefaultBack) {
    window.showWindow();
    for (Qt::Key key : Keys) {
        SCOPED_TRACE(key);
        // Chosen anew for each key, because the previous release has already put the default back;
        // a single choice before the loop would test the reset for the first key only.
        chooseItem();
        QTest::keyClick(field(), key);
        EXPECT_EQ(text(), defaultText());
    }
}

TEST_P(FixedFields, ATypedCharacterIsDiscardedBeforeTheRelease) {
    window.showWindow();
    chooseItem();
    const QString before = text();
    // Press and release are sent apart to see the state between them: Box1 set to "12" still reads
    // "12" after the press and goes to "9" only on the release.
    QTest::keyPress(field(), Qt::Key_7);
    EXPECT_EQ(text(), before);
    QTest::keyRelease(field(), Qt::Key_7);
    EXPECT_EQ(text(), defaultText());
}

// Types each character as its own key, Cyrillic letters included.
void typeText(QWidget* widget, const QString& text) {
    // The key code is the code point of the capital letter, as Qt numbers its Latin keys, so "л"
    // goes out as U+041B. The text argument carries the character in its own case.
    for (const QChar c : text) {
        QTest::sendKeyEvent(QTest::Click, widget, static_cast<Qt::Key>(c.toUpper().unicode()),
                            QString(c), Qt::NoModifier);
    }
}

TEST_P(FixedFields, TypedTextNeverReachesTheFieldAndEachCharacterSignalsItsRefusal) {
    window.showWindow();
    RefusalRecorder refusals;
    typeText(field(), QStringLiteral("11 Левая"));
    EXPECT_EQ(text(), defaultText());
    // One refusal per character: two digits, one space and five letters make 8. The empty hint
    // list shows that the refusal brings up no hint.
    EXPECT_EQ(refusals.signalCount(), 8);
    EXPECT_TRUE(refusals.hints().empty());
}

// A relief angle of 0 pasted in would give an outer diameter of no value.
TEST_P(FixedFields, PastedOrDroppedTextNeverReachesTheField) {
    window.showWindow();
    QGuiApplication::clipboard()->setText(QStringLiteral("0"));
    for (void (*paste)(QWidget*) : {pasteFromContextMenu, dropClipboard}) {
        chooseItem();
        // Compared with the chosen item, not the default: no key is released here, so Box1 must
        // still read "12".
        const QString before = text();
        paste(field());
        EXPECT_EQ(text(), before);
    }
}

// The field name becomes part of the test name, so it must be unique in the table and made of
// letters and digits.
INSTANTIATE_TEST_SUITE_P(OptionFields, FixedFields, ::testing::ValuesIn(Fields),
                         [](const auto& info) { return std::string(info.param.field); });

using HobTypeKeys = HobTypeFixture;

TEST_F(HobTypeKeys, AMouseChoiceOutlivesReactivation) {
    window.showWindow();
    choose(1, "11");
    choose(3, "Не шлифованный");
    program.windows.platformActivated(menu);
    program.windows.platformActivated(window);
    EXPECT_EQ(box(1)->currentText(), QStringLiteral("11"));
    EXPECT_EQ(box(3)->currentText(), QStringLiteral("Не шлифованный"));
}

}  // namespace
