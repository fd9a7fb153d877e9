// The input sheet as printed from the input window.
#include "InputWindowFixture.h"

namespace {

using InputSheet = InputWindowFixture;

// Each text line reads "x y text". The labels stand at x 120 and the values at x 700. The module
// is typed with a point but printed with a comma.
TEST_F(InputSheet, PrintsTheStoredValuesUnderTheHeading) {
    choose("BoxST", "11");
    paste("BoxMk", "1.125");
    paste("EdZk", "150");
    choose("Box", "Сталь 35 Х");
    choose("BoxKv", "0,8");
    click("Button3");

    const QStringList expected = {
        "200 100              Исходные данные",
        "120 200 1. Степень точности ",
        "700 200 11",
        "120 230 2. Модуль нарезаемого колеса  m, мм",
        "700 230 1,125",
        "120 260 3. Число зубьев  Z",
        "700 260 150",
        "120 290 4. Материал колеса ",
        "700 290 Сталь 35 Х",
        "120 320 5. Коэффициент высоты ",
        "700 320 0,8",
    };
    EXPECT_EQ(sheet->textLines(), expected);
    EXPECT_EQ(sheet->log.first(), "begin");
    EXPECT_EQ(sheet->log.last(), "end");
    EXPECT_EQ(sheet->begun, 1);
    EXPECT_EQ(sheet->ended, 1);
    // The cursor keeps the top and the step, not the last row reached: the fifth row is at 200 + 4
    // * 30 = 320.
    EXPECT_EQ(program.printCursor.PrintTop, 200);
    EXPECT_EQ(program.printCursor.LineStep, 30);
}

// "25." is printed as the number 25. After the heading at index 0 the value of row n is at index
// 2n, so the module is at 4 and the height at 10.
TEST_F(InputSheet, PrintsTheValueReadNotTheTypedText) {
    paste("BoxMk", "25.");
    click("Button3");
    EXPECT_EQ(sheet->textLines().at(4), "700 230 25");
    EXPECT_EQ(sheet->textLines().at(10), "700 320 1");
}

TEST_F(InputSheet, HeadingIsBoldSansAndRowsCourier) {
    click("Button3");
    // One heading and five rows of a label and a value.
    ASSERT_EQ(sheet->texts.size(), 11u);
    for (std::size_t i = 0; i < sheet->texts.size(); ++i) {
        const print::RecordingCanvas::Text& t = sheet->texts[i];
        SCOPED_TRACE(t.text.toStdString());
        EXPECT_EQ(t.face, i == 0 ? print::HeadingFace : print::RowFace);
        EXPECT_EQ(t.points, 12);
        EXPECT_EQ(t.bold, i == 0);
    }
}

// The log grows over both printings, so the part after the first page's entries is the second
// page.
TEST_F(InputSheet, PrintingTwiceGivesTwoIdenticalPages) {
    click("Button3");
    const QStringList first = sheet->log;
    click("Button3");
    EXPECT_EQ(sheet->log.mid(first.size()), first);
}

}  // namespace
