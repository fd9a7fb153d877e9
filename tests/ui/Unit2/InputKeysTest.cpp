// The keys of the input window's five fields, delivered as the platform delivers them.
#include <ostream>
#include <vector>

#include "InputWindowFixture.h"

namespace {

// The strings are UTF-8 and are decoded with fromUtf8 where they are used. The name becomes part
// of the test's name, so it has to be unique and made of letters and digits.
struct TypingCase {
    const char* name;
    const char* field;
    const char* start;  // the field's text before typing
    const char* typed;
    const char* result;
};

// GoogleTest finds this by argument lookup and prints the name in place of the raw bytes of the
// struct.
void PrintTo(const TypingCase& c, std::ostream* os) {
    *os << c.name;
}

// The rules judge single characters and not the finished number. "2,5" in the module field loses
// only its comma and leaves "25", while a second point is let in, so "1." and ".5" give "1..5".
// The material case ends on neither its start nor its typed text: the letters are refused, but
// each key release in that field sets the material back to "Сталь 20 Х".
const TypingCase TypingCases[] = {
    {.name = "DegreeTakesNoDigit", .field = "BoxST", .start = "7", .typed = "8", .result = "7"},
    {.name = "DegreeTakesNoLetter", .field = "BoxST", .start = "9", .typed = "a1.", .result = "9"},
    {.name = "ModuleTakesDigitsAndThePoint",
     .field = "BoxMk",
     .start = "",
     .typed = "2.25",
     .result = "2.25"},
    {.name = "ModuleRefusesTheComma",
     .field = "BoxMk",
     .start = "",
     .typed = "2,5",
     .result = "25"},
    {.name = "ModuleRefusesMinusAndLetters",
     .field = "BoxMk",
     .start = "1",
     .typed = "-x+ ",
     .result = "1"},
    {.name = "ModuleTakesASecondPoint",
     .field = "BoxMk",
     .start = "1.",
     .typed = ".5",
     .result = "1..5"},
    {.name = "ToothTakesDigits", .field = "EdZk", .start = "", .typed = "40", .result = "40"},
    {.name = "ToothRefusesThePointAndTheComma",
     .field = "EdZk",
     .start = "4",
     .typed = ".,5",
     .result = "45"},
    {.name = "ToothRefusesMinusAndLetters",
     .field = "EdZk",
     .start = "17",
     .typed = "-з ",
     .result = "17"},
    {.name = "MaterialTakesNoLetter",
     .field = "Box",
     .start = "Сталь 45",
     .typed = "Сталь 30",
     .result = "Сталь 20 Х"},
    {.name = "HeightTakesNoDigit", .field = "BoxKv", .start = "0,8", .typed = "1", .result = "0,8"},
};

class Typing : public InputWindowFixture, public ::testing::WithParamInterface<TypingCase> {};

TEST_P(Typing, LetsThroughOnlyTheFieldsCharacters) {
    const TypingCase& c = GetParam();
    // The start text goes in past the key rules, which would refuse it in the fields that take no
    // typing. Setting it leaves the cursor at its end, so the typed characters are appended.
    paste(c.field, QString::fromUtf8(c.start));
    const std::vector<ShownBox> boxes =
        answerBoxes([&] { typeInto(c.field, QString::fromUtf8(c.typed)); });
    EXPECT_EQ(text(c.field), QString::fromUtf8(c.result));
    // A refused character is dropped without a message box.
    EXPECT_TRUE(boxes.empty());
}

INSTANTIATE_TEST_SUITE_P(EachField, Typing, ::testing::ValuesIn(TypingCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The field also serves as the test's name, so a field can appear in one case only.
struct FixedKeyCase {
    const char* field;
    const char* chosen;
};

void PrintTo(const FixedKeyCase& c, std::ostream* os) {
    *os << c.field;
}

class FixedFieldKeys : public InputWindowFixture,
                       public ::testing::WithParamInterface<FixedKeyCase> {};

// The list is the only way to another value: stepping through it or editing the text
// with keys changes nothing.
TEST_P(FixedFieldKeys, NoKeyChangesTheChosenValue) {
    const FixedKeyCase& c = GetParam();
    const QString chosen = QString::fromUtf8(c.chosen);
    control<QWidget>(c.field)->setFocus();
    // "9" and "Сталь 35" lie in the middle of their lists, so a step up or down would have
    // somewhere to go. "0,8" is the last of two items, so there only a step up could show.
    for (const Qt::Key k : {Qt::Key_Down, Qt::Key_Up, Qt::Key_PageDown, Qt::Key_PageUp, Qt::Key_End,
                            Qt::Key_Delete, Qt::Key_Backspace}) {
        SCOPED_TRACE(k);
        // Chosen anew for each key, so that a change made by one key can't carry over into the
        // check of the next.
        choose(c.field, chosen);
        // Only the press is sent, not the press and release of key(): a release in the material
        // field sets "Сталь 20 Х" back and the check would fail for a reason other than the key.
        QTest::sendKeyEvent(QTest::Press, focused(), k, k == Qt::Key_Backspace ? "\b" : "",
                            Qt::NoModifier);
        EXPECT_EQ(text(c.field), chosen);
    }
}

INSTANTIATE_TEST_SUITE_P(DegreeMaterialHeight, FixedFieldKeys,
                         ::testing::Values(FixedKeyCase{"BoxST", "9"},
                                           FixedKeyCase{"Box", "Сталь 35"},
                                           FixedKeyCase{"BoxKv", "0,8"}),
                         [](const auto& info) { return std::string(info.param.field); });

using InputKeys = InputWindowFixture;

TEST_F(InputKeys, EnterWalksTheFieldsToOkAndConfirmsThere) {
    control<QWidget>("BoxST")->setFocus();
    // The tab order from the degree field on, wrapping after the last field to the first button.
    const std::vector<QString> expected = {"BoxMk", "EdZk", "Box", "BoxKv", "Button2"};
    std::vector<QString> walked;
    const std::vector<ShownBox> boxes = answerBoxes([&] {
        for (std::size_t i = 0; i < expected.size(); ++i) {
            enter();
            // Read after the release, which goes to the control that the press moved to. The fifth
            // Enter is therefore pressed in BoxKv and released on Button2.
            walked.push_back(focused()->objectName());
        }
    });
    EXPECT_EQ(walked, expected);
    EXPECT_TRUE(boxes.empty());
    // The release that lands on Button2 must not count as a click, or the walk would confirm the
    // input by itself.
    EXPECT_EQ(confirmed.count(), 0);
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(text("BoxST"), "7");
    EXPECT_EQ(text("BoxMk"), "1");
    EXPECT_EQ(text("EdZk"), "17");
    EXPECT_EQ(text("BoxKv"), "1");

    // The sixth Enter is the first one pressed on Button2. It takes the default texts, which pass
    // all the checks, stores them and closes the window.
    enter();
    EXPECT_EQ(confirmed.count(), 1);
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(program.design.Zk, 17);
}

// BoxKv is last in the tab order and Button2 first, so moving on from the one leads to the other.
TEST_F(InputKeys, EnterOnTheLastFieldWrapsToTheFirstButton) {
    control<QWidget>("BoxKv")->setFocus();
    enter();
    EXPECT_EQ(focused()->objectName(), "Button2");
}

// Enter on a button acts as a click on it and doesn't move the focus. The default texts pass the
// checks, so the page is printed to its end.
TEST_F(InputKeys, EnterOnPrintPrintsAndStaysOpen) {
    control<QWidget>("Button3")->setFocus();
    enter();
    EXPECT_EQ(sheet->ended, 1);
    EXPECT_EQ(confirmed.count(), 0);
    EXPECT_TRUE(window.isVisible());
}

// 26 lies above the limit of 25. The number is stored before its range is tested, so the record
// holds 26 in spite of the warning, and the focus moves on all the same.
TEST_F(InputKeys, EnterInTheModuleFieldReadsTheModuleAtOnce) {
    paste("BoxMk", "26");
    control<QWidget>("BoxMk")->setFocus();
    const std::vector<ShownBox> boxes = answerBoxes([&] { enter(); });
    EXPECT_EQ(boxes, std::vector<ShownBox>{warning("Неверный модуль 26")});
    EXPECT_EQ(program.design.Module, 26);
    EXPECT_EQ(focused()->objectName(), "EdZk");
    EXPECT_EQ(text("BoxMk"), "26");
}

// "5." reads as 5. Only the record gets the number; the field keeps the text as it was typed.
TEST_F(InputKeys, EnterInTheModuleFieldStoresAnAcceptedModule) {
    paste("BoxMk", "5.");
    control<QWidget>("BoxMk")->setFocus();
    EXPECT_TRUE(answerBoxes([&] { enter(); }).empty());
    EXPECT_EQ(program.design.Module, 5);
    EXPECT_EQ(text("BoxMk"), "5.");
}

// An empty module is skipped here without a box and the record keeps its 3, whereas OK warns about
// the same empty field.
TEST_F(InputKeys, EnterInAnEmptyModuleFieldOnlyMovesOn) {
    program.design.Module = 3;
    paste("BoxMk", "");
    control<QWidget>("BoxMk")->setFocus();
    EXPECT_TRUE(answerBoxes([&] { enter(); }).empty());
    EXPECT_EQ(program.design.Module, 3);
    EXPECT_EQ(focused()->objectName(), "EdZk");
}

// A text without a digit before the point fails in the conversion, which gives an error box and
// not the range warning. The focus still moves on.
TEST_F(InputKeys, EnterInTheModuleFieldShowsAConversionError) {
    paste("BoxMk", ".5");
    control<QWidget>("BoxMk")->setFocus();
    const std::vector<ShownBox> boxes = answerBoxes([&] { enter(); });
    EXPECT_EQ(boxes, std::vector<ShownBox>{error("'.5' is not a valid floating point value.")});
    EXPECT_EQ(focused()->objectName(), "EdZk");
}

// 17 is the smallest number of teeth accepted. As with the module, the value reaches the record
// before the test, so Zk is 16 after the warning.
TEST_F(InputKeys, EnterWithTooFewTeethWarnsAndMovesToTheMaterial) {
    choose("Box", "Сталь 45");
    paste("EdZk", "16");
    control<QWidget>("EdZk")->setFocus();
    const std::vector<ShownBox> boxes = answerBoxes([&] { enter(); });
    EXPECT_EQ(boxes, std::vector<ShownBox>{warning("Неверное число зубьев 16")});
    EXPECT_EQ(focused()->objectName(), "Box");
    EXPECT_EQ(program.design.Zk, 16);
}

// The Enter is released in the material field, which sets the material back.
TEST_F(InputKeys, EnterWithGoodTeethMovesOnAndItsReleaseResetsTheMaterial) {
    // A material other than the default; with "Сталь 20 Х" the reset would leave nothing to see.
    choose("Box", "Сталь 45");
    paste("EdZk", "40");
    control<QWidget>("EdZk")->setFocus();
    EXPECT_TRUE(answerBoxes([&] { enter(); }).empty());
    EXPECT_EQ(focused()->objectName(), "Box");
    EXPECT_EQ(text("Box"), "Сталь 20 Х");
    EXPECT_EQ(program.design.Zk, 40);
}

// The press of Tab moves the focus and key() then looks up the focused control again, so the
// release arrives in the material field. No key has to be pressed there for the reset.
TEST_F(InputKeys, TabIntoTheMaterialResetsItOnRelease) {
    choose("Box", "Сталь 40 Х");
    control<QWidget>("EdZk")->setFocus();
    key(Qt::Key_Tab);
    EXPECT_EQ(focused()->objectName(), "Box");
    EXPECT_EQ(text("Box"), "Сталь 20 Х");
}

// Choosing from the list sends no key event, so nothing resets the material. Press and release are
// sent apart here to show that the release alone does it, even for Shift, which types nothing.
TEST_F(InputKeys, AMouseChoiceOfMaterialStaysUntilAKeyIsReleasedThere) {
    choose("Box", "Сталь 35 Х");
    EXPECT_EQ(text("Box"), "Сталь 35 Х");
    control<QWidget>("Box")->setFocus();
    QTest::sendKeyEvent(QTest::Press, focused(), Qt::Key_Shift, QString(), Qt::NoModifier);
    EXPECT_EQ(text("Box"), "Сталь 35 Х");
    QTest::sendKeyEvent(QTest::Release, focused(), Qt::Key_Shift, QString(), Qt::NoModifier);
    EXPECT_EQ(text("Box"), "Сталь 20 Х");
}

// Zk is one key behind the text. From "4", the 5 stores 4 and makes "45", the 6 stores 45 and
// makes "456", and Backspace stores 456 and makes "45". Code that needs the current number has to
// read the field again.
TEST_F(InputKeys, ToothKeysKeepZkWithTheTextBeforeTheKey) {
    paste("EdZk", "4");
    typeInto("EdZk", "56");
    EXPECT_EQ(program.design.Zk, 45);
    key(Qt::Key_Backspace, "\b");
    EXPECT_EQ(program.design.Zk, 456);
    EXPECT_EQ(text("EdZk"), "45");

    // An empty text counts as 0 and is stored before the key is judged, so even the refused "x"
    // changes Zk from 456 to 0.
    paste("EdZk", "");
    type("x");
    EXPECT_EQ(program.design.Zk, 0);
}

// The text is converted before the key acts, so a failed conversion stops Backspace as well as a
// digit. Each key gives one box although it is both pressed and released, and Zk keeps its 33
// because nothing is stored.
TEST_F(InputKeys, APastedToothTextThatIsNoNumberStopsEveryKey) {
    program.design.Zk = 33;
    paste("EdZk", "12а");
    control<QWidget>("EdZk")->setFocus();
    for (const auto& typed :
         std::vector<std::pair<Qt::Key, QString>>{{Qt::Key_3, "3"}, {Qt::Key_Backspace, "\b"}}) {
        SCOPED_TRACE(typed.first);
        const std::vector<ShownBox> boxes = answerBoxes([&] { key(typed.first, typed.second); });
        EXPECT_EQ(boxes, std::vector<ShownBox>{error("'12а' is not a valid integer value.")});
        // The unchanged text is also the start for the next key, so it isn't pasted again in the
        // loop.
        EXPECT_EQ(text("EdZk"), "12а");
    }
    EXPECT_EQ(program.design.Zk, 33);
}

// The module as typed and the full label text expected for it.
struct SeriesCase {
    const char* module;
    const char* row;
};

// Names the case in test listings.
void PrintTo(const SeriesCase& c, std::ostream* os) {
    *os << "module " << c.module;
}

class ModuleSeries : public InputWindowFixture, public ::testing::WithParamInterface<SeriesCase> {};

// The label is set from the text and not from its value: "1" is in the first row but "01" is
// non-standard. Typing "1.125" passes through "1", "1." and so on, and the label has to match the
// last of these texts.
TEST_P(ModuleSeries, InfMFollowsTheTypedText) {
    // Clears the default "1", which would otherwise stand before the typed characters.
    paste("BoxMk", "");
    typeInto("BoxMk", GetParam().module);
    EXPECT_EQ(infM(), QString::fromUtf8(GetParam().row));
}

INSTANTIATE_TEST_SUITE_P(Rows, ModuleSeries,
                         ::testing::Values(SeriesCase{"1", "Модуль - стандартный, 1-го ряда"},
                                           SeriesCase{"1.125", "Модуль - стандартный, 2-го ряда"},
                                           SeriesCase{"6.5", "Модуль - стандартный, 3-го ряда"},
                                           SeriesCase{"3.5", "Модуль - стандартный, 1-го ряда"},
                                           SeriesCase{"1.50", "Модуль - нестандартный"},
                                           SeriesCase{"01", "Модуль - нестандартный"}),
                         [](const auto& info) {
                             // GoogleTest allows only letters, digits and underscores in a test
                             // name, so "1.125" becomes "m1_125".
                             QString name = QString::fromUtf8(info.param.module).replace('.', '_');
                             return "m" + name.toStdString();
                         });

// The label follows both ways of changing the text. A 5 typed after the chosen "1.125" gives
// "1.1255", which is in no row, and Backspace brings back the listed text and its row.
TEST_F(InputKeys, InfMFollowsAListChoiceAndTheKeysAfterIt) {
    EXPECT_EQ(infM(), "Модуль - стандартный, 1-го ряда");
    choose("BoxMk", "1.125");
    EXPECT_EQ(infM(), "Модуль - стандартный, 2-го ряда");
    typeInto("BoxMk", "5");
    EXPECT_EQ(text("BoxMk"), "1.1255");
    EXPECT_EQ(infM(), "Модуль - нестандартный");
    key(Qt::Key_Backspace, "\b");
    EXPECT_EQ(infM(), "Модуль - стандартный, 2-го ряда");
}

TEST_F(InputKeys, ClearingTheModuleMakesItNonStandardAndOkWarns) {
    control<QWidget>("BoxMk")->setFocus();
    key(Qt::Key_Backspace, "\b");
    EXPECT_EQ(text("BoxMk"), "");
    EXPECT_EQ(infM(), "Модуль - нестандартный");
    // The warning puts the field's text after its words, so for an empty field it ends in a space.
    EXPECT_EQ(clickAnswering("Button2"), std::vector<ShownBox>{warning("Неверный модуль ")});
}

// The series label is also set on every release in the module field, whatever the key.
TEST_F(InputKeys, AKeyReleasedInTheModuleFieldShowsItsRow) {
    auto* module = combo("BoxMk");
    // With the combo's signals blocked the label can't follow the new text and still shows the row
    // of "1". Only the key release is left to update it.
    const QSignalBlocker quiet(module);
    module->setEditText("2.75");
    EXPECT_EQ(infM(), "Модуль - стандартный, 1-го ряда");
    QTest::sendKeyEvent(QTest::Release, module, Qt::Key_Shift, QString(), Qt::NoModifier);
    EXPECT_EQ(infM(), "Модуль - стандартный, 2-го ряда");
}

// The same Enter, delivered by the window system to whichever control has the focus.
TEST_F(InputKeys, EnterFromTheWindowSystemMovesOnAndIsReleasedInTheNextField) {
    choose("Box", "Сталь 45");
    paste("EdZk", "40");
    control<QWidget>("EdZk")->setFocus();
    // Sent to the native window and not to a widget, so Qt itself picks the receiver of the press
    // and of the release. This checks the routing that key() imitates.
    QTest::keyClick(window.windowHandle(), Qt::Key_Return);
    EXPECT_EQ(focused()->objectName(), "Box");
    EXPECT_EQ(text("Box"), "Сталь 20 Х");
    EXPECT_EQ(text("EdZk"), "40");
}

}  // namespace
