// The type sheet as printed from the hob type window.
#include <QCheckBox>

#include "HobTypeFixture.h"

namespace {

// Prints the type sheet with Button3 and compares what a recording canvas received, each text line
// being written as x, y and the text. Chekb1 decides whether the input data block comes before the
// calculation block. Most values are read from the window's controls at the moment of printing,
// while the type name also passes through the design record and can outlast the page. The window
// is shown before printing, because that is when the record reaches its labels and buttons.
class TypeSheet : public HobTypeFixture {
  protected:
    void print() { click("Button3"); }
    void withoutInputData() { control<QCheckBox>("Chekb1")->setChecked(false); }
};

TEST_F(TypeSheet, WithTheInputDataPrintsBothBlocks) {
    window.showWindow();
    QTest::mouseClick(typeButton(3), Qt::LeftButton);
    choose(1, "12");
    choose(2, "Левозаходная");
    choose(3, "Не шлифованный");
    print();

    // In both blocks the first row lies 100 below the heading and the rows are 30 apart: headings
    // at 100 and 450, first rows at 200 and 550, and the seventh calculation row at 550 + 6 * 30 =
    // 730.
    const QStringList expected = {
        "230 100              Исходные данные",
        "120 200 1. Степень точности ",
        "700 200 8",
        "120 230 2. Модуль нарезаемого колеса  m, мм",
        "700 230 1,125",
        "120 260 3. Число зубьев  Z",
        "700 260 40",
        "120 290 4. Материал колеса ",
        "700 290 Сталь 45",
        "120 320 5. Коэффициент высоты ",
        "700 320 0,8",
        "280 450                  Расчет",
        "120 550 1. Класс  точности ",
        "589 550  A",
        "120 580 2. Тип фрезы ",
        "600 580 Сборная (3)",
        "120 610 3. Передний угол ",
        "600 610 0°",
        "120 640 4. Задний угол при вершине фрезы ",
        "600 640 12°",
        "120 670 5. Направление фрезы ",
        "600 670 Левозаходная",
        "120 700 6. Профиль фрезы ",
        "600 700 Не шлифованный",
        "120 730 7. Материал фрезы ",
        "600 730 Р6М5",
    };
    EXPECT_EQ(sheet->textLines(), expected);
    EXPECT_EQ(sheet->begun, 1);
    EXPECT_EQ(sheet->ended, 1);
    EXPECT_EQ(program.design.HobTypeName, "Сборная (3)");
    // The cursor is left at the heading of the calculation block, not at the last printed row.
    EXPECT_EQ(program.printCursor.PrintTop, 450);
    EXPECT_EQ(program.printCursor.LineStep, 30);
}

TEST_F(TypeSheet, HeadingsAreBoldSansAndRowsCourier) {
    window.showWindow();
    print();
    for (const print::RecordingCanvas::Text& text : sheet->texts) {
        SCOPED_TRACE(text.text.toStdString());
        // The headings are moved to the right by spaces inside the text itself, so they are
        // trimmed before the comparison.
        const bool heading = text.text.trimmed() == QStringLiteral("Исходные данные") ||
                             text.text.trimmed() == QStringLiteral("Расчет");
        EXPECT_EQ(text.face, heading ? print::HeadingFace : print::RowFace);
        EXPECT_EQ(text.points, 12);
        EXPECT_EQ(text.bold, heading);
    }
}

TEST_F(TypeSheet, WithoutTheInputDataStartsWithTheCalculationHeading) {
    program.design.Degree = 7;
    program.design.HobClass = "AA";
    program.design.TypeChoice = 4;
    window.showWindow();
    withoutInputData();
    print();

    // Without the first block the calculation moves up by 350: its heading from 450 to 100, its
    // first row from 550 to 200. Code 4 with no confirmed type checks type 1, which gives the
    // printed name.
    const QStringList expected = {
        "280 100                  Расчет",
        "120 200 1. Класс  точности ",
        "600 200 AA",
        "120 230 2. Тип фрезы ",
        "600 230 Цельная прецизионная (1)",
        "120 260 3. Передний угол ",
        "600 260 0°",
        "120 290 4. Задний угол при вершине фрезы ",
        "600 290 9°",
        "120 320 5. Направление фрезы ",
        "600 320 Правозаходная",
        "120 350 6. Профиль фрезы ",
        "600 350 Шлифованный",
        "120 380 7. Материал фрезы ",
        "600 380 Р6М5",
    };
    EXPECT_EQ(sheet->textLines(), expected);
}

TEST_F(TypeSheet, NoCheckedTypePrintsThePreviousName) {
    withoutInputData();
    program.design.TypeChoice = 0;
    window.showWindow();
    print();
    EXPECT_EQ(sheet->textLines().at(4), QStringLiteral("600 230 "));

    program.design.TypeChoice = 5;
    window.showWindow();
    print();
    EXPECT_EQ(sheet->textLines().at(4), QStringLiteral("600 230 Цельная (2)"));

    program.design.TypeChoice = 0;
    window.showWindow();
    print();
    EXPECT_EQ(sheet->textLines().at(4), QStringLiteral("600 230 Цельная (2)"));
    EXPECT_EQ(program.design.HobTypeName, "Цельная (2)");
}

TEST_F(TypeSheet, PrintsWhatTheWindowShowsNotWhatWasStored) {
    window.showWindow();
    withoutInputData();
    choose(1, "10");
    print();
    EXPECT_EQ(sheet->textLines().at(8), QStringLiteral("600 290 10°"));
    // Button1 was never clicked, so the record still holds 0 while the sheet shows the 10 from the
    // combo.
    EXPECT_EQ(program.design.ReliefAngle, 0);
}

TEST_F(TypeSheet, PrintingTwiceGivesTwoIdenticalPages) {
    window.showWindow();
    print();
    // The lines are copied before the second run, since the canvas then holds the new page. Equal
    // lists show that the second page starts at the top again; the counters go on and reach 2.
    const QStringList first = sheet->textLines();
    print();
    EXPECT_EQ(sheet->textLines(), first);
    EXPECT_EQ(sheet->begun, 2);
    EXPECT_EQ(sheet->ended, 2);
}

}  // namespace
