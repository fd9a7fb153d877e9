// The input window's layout and its three buttons.
#include <QFrame>
#include <stdexcept>
#include <vector>

#include "InputWindowFixture.h"

namespace {

using InputWindow = InputWindowFixture;

TEST_F(InputWindow, IsTheFixedDialogOfTheLayout) {
    EXPECT_EQ(window.windowTitle(), "Расчет зуборезного инструмента");
    EXPECT_EQ(window.size(), QSize(438, 405));
    // pixelSize() gives -1 for a font set in points, so this also holds the font to a size in
    // pixels.
    EXPECT_EQ(window.font().pixelSize(), 11);
}

// The box is x, y, width and height within the control's parent.
struct Placement {
    const char* name;
    QRect box;
};

TEST_F(InputWindow, PlacesEveryBoxedControlAtItsPosition) {
    const std::vector<Placement> boxes = {
        {"Bevel1", {13, 70, 413, 245}},   {"BoxST", {349, 80, 70, 24}},
        {"BoxMk", {349, 123, 70, 24}},    {"EdZk", {349, 183, 70, 24}},
        {"Box", {308, 232, 111, 24}},     {"BoxKv", {349, 281, 70, 24}},
        {"Button2", {32, 349, 110, 25}},  {"Button3", {163, 349, 110, 25}},
        {"Button1", {294, 349, 110, 25}},
    };
    for (const Placement& p : boxes) {
        // The name is added to the failure message because the loop goes on after a mismatch.
        EXPECT_EQ(control<QWidget>(p.name)->geometry(), p.box) << p.name;
    }
    EXPECT_EQ(control<QFrame>("Bevel1")->frameShadow(), QFrame::Sunken);
}

// Only the top left corner is given, since a label's size isn't checked.
struct LabelLook {
    const char* name;
    QPoint at;
    const char* text;
    QColor colour;
};

TEST_F(InputWindow, ShowsTheLabelsInTheirFontsAndColours) {
    const QColor navy(0, 0, 0x80);
    const std::vector<LabelLook> labels = {
        {"Label5", {133, 23}, "Исходные данные  :", Qt::black},
        {"Label1", {23, 82}, "1. Степень точности ", navy},
        {"Label2", {23, 125}, "2. Модуль нарезаемого колеса (мм) ", navy},
        {"InfM", {68, 150}, "Модуль - стандартный, 1-го ряда", QColor(0x80, 0, 0)},
        {"Label3", {23, 187}, "3. Число зубьев ", navy},
        {"Label4", {23, 234}, "4. Материал  колеса ", navy},
        {"Label6", {23, 284}, "5. Коэффициент высоты ", navy},
    };
    for (const LabelLook& l : labels) {
        SCOPED_TRACE(l.name);
        auto* label = control<QLabel>(l.name);
        EXPECT_EQ(label->pos(), l.at);
        EXPECT_EQ(label->text(), QString::fromUtf8(l.text));
        // WindowText is the palette role a QLabel draws its text with.
        EXPECT_EQ(label->palette().color(QPalette::WindowText), l.colour);
        EXPECT_TRUE(label->font().bold());
        EXPECT_EQ(label->font().pixelSize(), 16);
    }
}

// The module list writes its numbers with a point and the height list with a comma. The fields are
// read by these different rules, so the item texts matter as much as their values.
TEST_F(InputWindow, StartsWithTheDefaultTextsAndLists) {
    EXPECT_EQ(text("BoxST"), "7");
    EXPECT_EQ(text("BoxMk"), "1");
    EXPECT_EQ(text("EdZk"), "17");
    EXPECT_EQ(text("Box"), "Сталь 20 Х");
    EXPECT_EQ(text("BoxKv"), "1");
    EXPECT_EQ(infM(), "Модуль - стандартный, 1-го ряда");

    const auto items = [&](const char* name) {
        QStringList list;
        for (int i = 0; i < combo(name)->count(); ++i) list << combo(name)->itemText(i);
        return list;
    };
    EXPECT_EQ(items("BoxST"), QStringList({"7", "8", "9", "10", "11"}));
    EXPECT_EQ(items("BoxKv"), QStringList({"1", "0,8"}));
    EXPECT_EQ(items("Box"), QStringList({"Сталь 20 Х", "Сталь 30", "Сталь 35", "Сталь 35 Х",
                                         "Сталь 40 Х", "Сталь 45"}));
    // The long list is checked by its length and a few entries. Index 12 is the thirteenth.
    const QStringList modules = items("BoxMk");
    EXPECT_EQ(modules.size(), 33);
    EXPECT_EQ(modules.first(), "1");
    EXPECT_EQ(modules.at(1), "1.125");
    EXPECT_EQ(modules.at(12), "3.5");
    EXPECT_EQ(modules.last(), "25");
    EXPECT_EQ(combo("BoxMk")->font().pixelSize(), 13);
    EXPECT_EQ(teeth()->font().pixelSize(), 13);
}

// The focus chain is a ring that also holds widgets Tab doesn't stop at and the inner parts of
// controls. The walk goes once round from Button2 and keeps the named controls that take Tab
// focus, so a control that isn't in the expected list would go unnoticed.
TEST_F(InputWindow, TabOrderRunsFromTheButtonsToTheFields) {
    const QStringList expected = {"Button2", "Button3", "Button1", "BoxST",
                                  "BoxMk",   "EdZk",    "Box",     "BoxKv"};
    QStringList order;
    QWidget* first = control<QWidget>("Button2");
    QWidget* widget = first;
    // The body has to run before the test, because the walk begins at the widget that ends it.
    do {
        if ((widget->focusPolicy() & Qt::TabFocus) && expected.contains(widget->objectName()))
            order << widget->objectName();
        widget = widget->nextInFocusChain();
    } while (widget != first);
    EXPECT_EQ(order, expected);
    EXPECT_EQ(focused(), first);
}

// The five texts of the window, put in as the user might have left them.
struct Texts {
    // These are the texts the window starts with and they pass all the checks, so a case names
    // only what it changes. Designated initializers have to keep the order of these members.
    const char* degree = "7";
    const char* module = "1";
    const char* teeth = "17";
    const char* material = "Сталь 20 Х";
    const char* height = "1";
};

// A single box, because the checks stop at the first failure.
struct RejectionCase {
    const char* name;
    Texts texts;
    ShownBox box;
};

void PrintTo(const RejectionCase& c, std::ostream* os) {
    *os << c.name;
}

// The fields are checked in the order degree, module, teeth, material, height. An empty degree
// hides the bad module "1..5", and 151 teeth hide an empty material, which shows up once the teeth
// are 150, the highest number accepted. The module's limits are 1 and 25. A value that is empty or
// out of range gives a warning, while a text the conversion can't read gives an error. "1.2.5"
// still gets the warning, but ".5" fails to convert, and so does a height of "0.8", which needs
// the comma.
const RejectionCase Rejections[] = {
    {"EmptyDegreeBeforeABadModule",
     {.degree = "", .module = "1..5"},
     warning("Неверная степень точности ")},
    {"EmptyModule", {.degree = "7", .module = ""}, warning("Неверный модуль ")},
    {"TwoPoints", {.degree = "7", .module = "1.2.5"}, warning("Неверный модуль 1.2.5")},
    {"ModuleBelowOne", {.degree = "7", .module = "0.99"}, warning("Неверный модуль 0.99")},
    {"ModuleAbove25", {.degree = "7", .module = "25.01"}, warning("Неверный модуль 25.01")},
    {"LeadingPoint",
     {.degree = "7", .module = ".5"},
     error("'.5' is not a valid floating point value.")},
    {"EmptyTeeth", {.degree = "7", .module = "1", .teeth = ""}, warning("Неверное число зубьев ")},
    {"SixteenTeeth",
     {.degree = "7", .module = "1", .teeth = "16"},
     warning("Неверное число зубьев 16")},
    {"TeethBeyondAWholeNumber",
     {.degree = "7", .module = "1", .teeth = "99999999999"},
     error("'99999999999' is not a valid integer value.")},
    {"EmptyMaterial",
     {.degree = "7", .module = "1", .teeth = "151", .material = ""},
     warning("Неверное число зубьев 151")},
    {"EmptyMaterialAfterGoodTeeth",
     {.degree = "7", .module = "1", .teeth = "150", .material = ""},
     warning("Неверная марка материала ")},
    {"EmptyHeight",
     {.degree = "7", .module = "1", .teeth = "17", .material = "Сталь 30", .height = ""},
     warning("Неверный коэффициент высоты ")},
    {"PastedHeight",
     {.degree = "7", .module = "1", .teeth = "17", .material = "Сталь 30", .height = "0.8"},
     error("'0.8' is not a valid floating point value.")},
};

class Rejected : public InputWindowFixture, public ::testing::WithParamInterface<RejectionCase> {
  protected:
    // Uses paste() because typing couldn't produce these texts: the degree, material and height
    // fields refuse every character, and a key in the tooth field would already store a number.
    void enterTexts(const Texts& t) {
        paste("BoxST", t.degree);
        paste("BoxMk", t.module);
        paste("EdZk", QString::fromUtf8(t.teeth));
        paste("Box", QString::fromUtf8(t.material));
        paste("BoxKv", t.height);
    }
};

TEST_P(Rejected, OkShowsTheFirstFailureOnlyAndStaysOpen) {
    const RejectionCase& c = GetParam();
    // A successful OK sets the type to 0, so a value other than 0 shows that the failed one left
    // it alone.
    program.design.HobType = 2;
    enterTexts(c.texts);
    // Comparing with a list of one box also fails if a second box comes up.
    EXPECT_EQ(clickAnswering("Button2"), std::vector<ShownBox>{c.box});
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(confirmed.count(), 0);
    EXPECT_EQ(program.design.HobType, 2);
    EXPECT_EQ(text("BoxMk"), QString::fromUtf8(c.texts.module));
}

// Print runs the same checks as OK before it begins the page, so a bad input leaves no
// half-printed sheet.
TEST_P(Rejected, PrintShowsTheSameFailureAndPrintsNothing) {
    const RejectionCase& c = GetParam();
    enterTexts(c.texts);
    EXPECT_EQ(clickAnswering("Button3"), std::vector<ShownBox>{c.box});
    EXPECT_EQ(sheet->begun, 0);
}

// Each case runs in both tests, once through OK and once through Print.
INSTANTIATE_TEST_SUITE_P(Checks, Rejected, ::testing::ValuesIn(Rejections),
                         [](const auto& info) { return std::string(info.param.name); });

class ConfirmedInput : public InputWindowFixture {
  protected:
    // Each value differs from the window's default, so the record can't match by holding the
    // defaults. The choices need the exact item text: findText gives -1 for an unknown one, and
    // that clears the choice.
    void enterDesign() {
        choose("BoxST", "9");
        choose("BoxMk", "1.125");
        paste("EdZk", "40");
        choose("Box", "Сталь 45");
        choose("BoxKv", "0,8");
    }
    void expectStored() {
        EXPECT_EQ(program.design.Degree, 9);
        EXPECT_EQ(program.design.Module, 1.125);
        EXPECT_EQ(program.design.Zk, 40);
        EXPECT_EQ(program.design.WheelMaterial, "Сталь 45");
        // An exact comparison of doubles: it holds because "0,8" is read to the same nearest
        // double as the literal.
        EXPECT_EQ(program.design.HeightFactor, 0.8);
    }
};

// A fresh design starts without a type, so OK sets HobType to 0. The window keeps its texts while
// closed, so showing it again and pressing OK confirms the same input.
TEST_F(ConfirmedInput, OkStoresResetsTheTypeSignalsAndCloses) {
    program.design.HobType = 3;
    enterDesign();
    EXPECT_TRUE(clickAnswering("Button2").empty());
    expectStored();
    EXPECT_EQ(program.design.HobType, 0);
    EXPECT_EQ(confirmed.count(), 1);
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(sheet->begun, 0);

    // Set to another value again, or the second OK's reset couldn't be told from the first one's.
    program.design.HobType = 1;
    window.showWindow();
    EXPECT_EQ(text("BoxMk"), "1.125");
    EXPECT_EQ(text("EdZk"), "40");
    EXPECT_EQ(infM(), "Модуль - стандартный, 2-го ряда");
    click("Button2");
    EXPECT_EQ(program.design.HobType, 0);
    // The spy counts over the whole test, so this is the first signal and one more.
    EXPECT_EQ(confirmed.count(), 2);
}

// Print checks and stores as OK does but leaves out the type's reset, the signal and the closing.
// The type 3 lasts until the OK that follows.
TEST_F(ConfirmedInput, PrintStoresAndPrintsButNeitherSignalsNorCloses) {
    program.design.HobType = 3;
    enterDesign();
    EXPECT_TRUE(clickAnswering("Button3").empty());
    expectStored();
    EXPECT_EQ(sheet->ended, 1);
    EXPECT_EQ(program.design.HobType, 3);
    EXPECT_EQ(confirmed.count(), 0);
    EXPECT_TRUE(window.isVisible());

    click("Button2");
    EXPECT_EQ(program.design.HobType, 0);
    EXPECT_EQ(confirmed.count(), 1);
}

TEST_F(ConfirmedInput, CancelAfterAPrintKeepsThePrintedValues) {
    enterDesign();
    click("Button3");
    // Pasted and not typed, since a typed key would write to Zk and the stored 40 would be lost
    // before Cancel.
    paste("EdZk", "99");
    EXPECT_TRUE(clickAnswering("Button1").empty());
    expectStored();
    EXPECT_EQ(confirmed.count(), 0);
    EXPECT_FALSE(window.isVisible());
}

// The first two texts would each stop OK with a warning and 99 teeth would be accepted, yet Cancel
// shows no box and the record keeps its initial zeros.
TEST_F(ConfirmedInput, CancelTestsAndStoresNothing) {
    paste("BoxST", "");
    paste("BoxMk", "0.5");
    paste("EdZk", "99");
    EXPECT_TRUE(clickAnswering("Button1").empty());
    EXPECT_EQ(program.design.Degree, 0);
    EXPECT_EQ(program.design.Module, 0);
    EXPECT_EQ(program.design.Zk, 0);
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(confirmed.count(), 0);
}

// A printer that fails when the page is sent.
class FailingPrinter : public print::RecordingCanvas {
  public:
    // Throws at the end of the page, when the values are stored and the rows are already drawn.
    void endDoc() override { throw std::runtime_error("Printer is not ready"); }
};

TEST_F(ConfirmedInput, APrinterErrorReachesTheErrorBoxWithTheValuesStored) {
    // This replaces the recording printer that sheet points to, so sheet must not be used in the
    // rest of this test.
    program.printer = std::make_unique<FailingPrinter>();
    enterDesign();
    // The box adds a full stop to the exception's text. The window stays open, so the user can
    // print again.
    EXPECT_EQ(clickAnswering("Button3"), std::vector<ShownBox>{error("Printer is not ready.")});
    expectStored();
    EXPECT_TRUE(window.isVisible());
}

}  // namespace
