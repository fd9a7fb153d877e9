// The roughness and cutting conditions sheet.
#include "RoughnessFixture.h"

namespace {

using RoughnessSheet = RoughnessFixture;

// Each expected entry reads "x y text" in printing order, so a moved column or row fails as surely
// as a changed word.
TEST_F(RoughnessSheet, PrintsBothBlocksAtTheirColumns) {
    input(9, 11, "Сталь 35 Х");
    window.showWindow();
    click("Button2");

    // Rows of a block lie 30 apart: the first runs from 200 to 350, the second from 650 to 710. A
    // bar at x 800 parts the two Ra columns of the second block.
    const QStringList expected = {
        "170 100 Шероховатость поверхностей фрезы (мкм)",
        "120 200 1. Посадочное отверстие Ra",
        "700 200 0,8",
        "120 230 2. Передняя поверхность  Rz",
        "700 230 6,3",
        "120 260 3. Задняя боковая поверхность зуба  Rz",
        "700 260 6,3",
        "120 290 4. Задняя поверхность по вершинам зуба  Rz",
        "700 290 6,3",
        "120 320 5. Цилиндрическая поверхность буртика  Rz",
        "700 320 6,3",
        "120 350 6. Торец буртика  Ra",
        "700 350 1,6",
        "230 550 Рекомендуемые режимы резанья",
        "120 650 1. Шероховатость обработ. поверхности Ra, мкм",
        "706 650 12,5",
        "800 650 |",
        "825 650 6,3",
        "120 680 2. Подача мм/об",
        "700 680 3,0-4,0",
        "800 680 |",
        "815 680 1,5-2,0",
        "120 710 3. Скорость резания м/мин",
        "702 710 18-20",
        "800 710 |",
        "818 710 20-22",
    };
    // Comparing the whole list also catches an extra or a missing line.
    EXPECT_EQ(sheet->textLines(), expected);
    EXPECT_EQ(sheet->begun, 1);
    EXPECT_EQ(sheet->ended, 1);
    // The cursor still holds the first row's place and the row step after printing, although rows
    // were printed down to 710.
    EXPECT_EQ(program.printCursor.PrintTop, 200);
    EXPECT_EQ(program.printCursor.LineStep, 30);
}

TEST_F(RoughnessSheet, HeadingsAreBoldSansAndRowsCourier) {
    input(7, 4, "Сталь 45");
    window.showWindow();
    click("Button2");
    for (const print::RecordingCanvas::Text& text : sheet->texts) {
        SCOPED_TRACE(text.text.toStdString());
        // The headings of the two blocks are the texts at y 100 and 550; all other rows must come
        // out in the plain row face.
        const bool heading = text.y == 100 || text.y == 550;
        EXPECT_EQ(text.face, heading ? print::HeadingFace : print::RowFace);
        EXPECT_EQ(text.points, 12);
        EXPECT_EQ(text.bold, heading);
    }
}

// The material changes after the window was filled and without a new activation, so the sheet must
// keep the values chosen for "Сталь 20 Х".
TEST_F(RoughnessSheet, PrintsTheLastSelectionNotTheMaterialShown) {
    input(8, 12, "Сталь 20 Х");
    window.showWindow();
    program.design.WheelMaterial = "Сталь 30";
    click("Button2");
    // Entry 19 is the feed in the Ra 12,5 column. A fresh selection for "Сталь 30" would print
    // 3,0-4,0 here.
    EXPECT_EQ(sheet->textLines().at(19), QStringLiteral("700 680 2,7-3,6"));
    for (const QString& line : sheet->textLines()) EXPECT_FALSE(line.contains("Сталь"));
}

}  // namespace
