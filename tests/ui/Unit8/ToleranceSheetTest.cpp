// The tolerance sheet: the list as it stands, row by row.
#include "ToleranceFixture.h"

namespace {

const QStringList RowTexts = {
    "1. Диаметр посадочного отверстия ",
    "2. Радиальное биение буртиков ",
    "3. Торцовое биение буртиков ",
    "4. Радиальное биение по вершинам зубьев ",
    "5. Профиль передней поверхности ",
    "6. Разность соседних окружных шагов ",
    "7. Накопленная погрешность окружного шага стружечных канавок ",
    "8. Направление стружечных канавок ",
    "9. Профиль зуба ",
    "10.Толщина зуба ",
    "11.Осевой шаг фрезы ",
    "12.Накопленное отклонение шага на длине любых трех шагов ",
    "13.Винтовая линия фрезы от зуба к зубу ",
    "14.Винтовая линия фрезы на одном обороте ",
    "15.Винтовая линия фрезы на трех оборотах ",
    "16.Погрешность зацепления от зуба к зубу ",
    "17.Погрешность зацепления ",
};

QStringList expectedSheet(const Design& design) {
    QStringList lines = {
        "150 100 Допуски и предельные отклонения параметров фрезы ",
        "150 150                     по ГОСТ 9324-80    (мкм)",
    };
    for (int k = 0; k < 17; ++k) {
        const int y = 200 + 30 * k;
        lines << QStringLiteral("90 %1 %2").arg(y).arg(RowTexts[k]);
        lines << QStringLiteral("860 %1 %2").arg(y).arg(QString::fromUtf8(design.listed[k]));
    }
    return lines;
}

class EachDesignSheet : public ToleranceFixture, public ::testing::WithParamInterface<Design> {};

TEST_P(EachDesignSheet, PrintsEveryRowWithTheListedValue) {
    open(GetParam().degree, GetParam().module);
    click("Button2");
    EXPECT_EQ(sheet->textLines(), expectedSheet(GetParam()));
    EXPECT_EQ(sheet->begun, 1);
    EXPECT_EQ(sheet->ended, 1);
    EXPECT_TRUE(sheet->drawings.empty());
    EXPECT_EQ(program.printCursor.PrintTop, 200);
    EXPECT_EQ(program.printCursor.LineStep, 30);
}

INSTANTIATE_TEST_SUITE_P(EdgeDesigns, EachDesignSheet,
                         ::testing::Values(DegreeEightModuleFive, DegreeElevenModuleTwenty),
                         [](const ::testing::TestParamInfo<Design>& info) {
                             return info.param.name;
                         });

using ToleranceSheet = ToleranceFixture;

TEST_F(ToleranceSheet, HeadingsAreBoldSansAndRowsCourier) {
    open(9, 3.5);
    click("Button2");
    ASSERT_EQ(sheet->texts.size(), 36u);
    for (const print::RecordingCanvas::Text& text : sheet->texts) {
        SCOPED_TRACE(text.text.toStdString());
        const bool heading = text.y < 200;
        EXPECT_EQ(text.face, heading ? print::HeadingFace : print::RowFace);
        EXPECT_EQ(text.points, 12);
        EXPECT_EQ(text.bold, heading);
    }
}

// The sheet takes what the list shows; a new degree counts only after an activation.
TEST_F(ToleranceSheet, PrintsTheListWithoutSelectingAgain) {
    open(8, 5);
    program.design.Degree = 11;
    program.design.Module = 20;
    click("Button2");
    EXPECT_EQ(sheet->textLines(), expectedSheet(DegreeEightModuleFive));
}

TEST_F(ToleranceSheet, PrintingTwiceGivesTheSamePage) {
    open(11, 20);
    click("Button2");
    const QStringList first = sheet->textLines();
    click("Button2");
    EXPECT_EQ(sheet->textLines(), first);
    EXPECT_EQ(sheet->begun, 2);
}

}  // namespace
