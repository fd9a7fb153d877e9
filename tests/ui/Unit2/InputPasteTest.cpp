// Texts put into the input window's fields other than by typing: the keyboard's and the
// context menu's paste and a drop. Each goes through the field's rule as typed keys do.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QMenu>
#include <QMimeData>
#include <functional>
#include <ostream>

#include "InputWindowFixture.h"

namespace {

QLineEdit* textFieldOf(QWidget* field) {
    if (auto* combo = qobject_cast<QComboBox*>(field)) return combo->lineEdit();
    return qobject_cast<QLineEdit*>(field);
}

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

// The field's own context menu, its "Paste" chosen.
void pasteFromContextMenu(QWidget* field) {
    QLineEdit* edit = textFieldOf(field);
    const QPoint at = edit->rect().center();
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, edit->mapToGlobal(at));
    QCoreApplication::sendEvent(edit, &event);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr) << "no context menu";
    auto* paste = menu->findChild<QAction*>(QStringLiteral("edit-paste"));
    ASSERT_NE(paste, nullptr) << "no Paste in the context menu";
    paste->trigger();
    menu->close();
}

// The clipboard's text dragged from elsewhere and dropped at the end of the field.
void dropClipboard(QWidget* field) {
    QLineEdit* edit = textFieldOf(field);
    QMimeData data;
    data.setText(QGuiApplication::clipboard()->text());
    const QPointF at(edit->width() - 4, edit->height() / 2.0);
    QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(edit, &enter);
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(edit, &drop);
}

struct PasteWay {
    const char* name;
    void (*paste)(QWidget* field);
};

void PrintTo(const PasteWay& way, std::ostream* os) {
    *os << way.name;
}

const PasteWay PasteWays[] = {
    {"ControlV", pasteWithControlV},
    {"ShiftInsert", pasteWithShiftInsert},
    {"ContextMenu", pasteFromContextMenu},
    {"Drop", dropClipboard},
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

// Pasted degree text can no longer reach the record: OK stores the listed degree.
TEST_F(InputWindowFixture, APastedDegreeNeverReachesTheRecord) {
    QGuiApplication::clipboard()->setText(QStringLiteral("-2147483648"));
    pasteFromContextMenu(combo("BoxST"));
    EXPECT_TRUE(clickAnswering("Button2").empty());
    EXPECT_EQ(program.design.Degree, 7);
}

}  // namespace
