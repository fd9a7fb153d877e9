// The tolerance sheet: the list as it stands, row by row.
#include "ToleranceFixture.h"
#include "design/ToleranceParameters.h"
#include "wording/ToleranceWords.h"

namespace {

// Builds the page from the row wording and the values listed for a design: two heading lines, then
// two entries for each of 17 rows, 36 in all.
QStringList expectedSheet(const Design& design) {
    QStringList lines = {
        "150 100 Допуски и предельные отклонения параметров фрезы ",
        "150 150                     по ГОСТ 9324-80    (мкм)",
    };
    for (int k = 0; k < 17; ++k) {
        // Row 0 stands at 200 and row 16 at 200 + 30 * 16 = 680.
        const int y = 200 + 30 * k;
        // The wording goes in with the last arg call, so no later replacement can touch a percent
        // sign within it.
        lines << QStringLiteral("90 %1 %2")
                     .arg(y)
                     .arg(QString::fromUtf8(wording::textsOf(design::ToleranceParameters[k]).printed));
        // The value is printed as the list shows it, with its sign: "±80" and not the bare "80" of
        // the tab sheet.
        lines << QStringLiteral("860 %1 %2").arg(y).arg(QString::fromUtf8(design.listed[k]));
    }
    return lines;
}

class EachDesignSheet : public ToleranceFixture, public ::testing::WithParamInterface<Design> {};

// The expected values come from the design's own table and not from the window's labels, so an
// error shared by list and print is still found.
TEST_P(EachDesignSheet, PrintsEveryRowWithTheListedValue) {
    open(GetParam().degree, GetParam().module);
    click("Button2");
    EXPECT_EQ(sheet->textLines(), expectedSheet(GetParam()));
    EXPECT_EQ(sheet->begun, 1);
    EXPECT_EQ(sheet->ended, 1);
    // The sheet is text alone; the pictures of the window do not go to paper.
    EXPECT_TRUE(sheet->drawings.empty());
    EXPECT_EQ(program.printCursor.PrintTop, 200);
    EXPECT_EQ(program.printCursor.LineStep, 30);
}

// The two designs lack values in opposite rows, 11 and 12 against 13 to 17, so a printed "-" is
// covered in each of these rows.
INSTANTIATE_TEST_SUITE_P(EdgeDesigns, EachDesignSheet,
                         ::testing::Values(DegreeEightModuleFive, DegreeElevenModuleTwenty),
                         [](const ::testing::TestParamInfo<Design>& info) {
                             // GoogleTest puts this name into the test's name, so it has to be
                             // unique and made of plain letters and digits.
                             return info.param.name;
                         });

using ToleranceSheet = ToleranceFixture;

// Each row text starts with its number and a point, a blank after it up to row 9 and none
// from row 10 on, and ends in one blank.
TEST(ToleranceSheetRows, AreNumberedAndEndInOneBlank) {
    for (const design::ToleranceParameter& row : design::ToleranceParameters) {
        const QString text = QString::fromUtf8(wording::textsOf(row).printed);
        SCOPED_TRACE(text.toStdString());
        // The point is part of the number text, so its length is the index of the character right
        // behind it.
        const QString number = QString::number(row.number) + u'.';
        EXPECT_TRUE(text.startsWith(number));
        // For "7. " the character at index 2 is a blank; for "11.Осевой" the one at index 3 is
        // already a letter.
        EXPECT_EQ(text.at(number.size()) == u' ', row.number < 10);
        EXPECT_TRUE(text.endsWith(u' '));
        EXPECT_FALSE(text.endsWith(QStringLiteral("  ")));
    }
    // Array index and row number differ by one: index 6 holds row 7.
    EXPECT_STREQ(wording::textsOf(design::ToleranceParameters[6]).printed,
                 "7. Накопленная погрешность окружного шага стружечных канавок ");
    EXPECT_STREQ(wording::textsOf(design::ToleranceParameters[10]).printed, "11.Осевой шаг фрезы ");
    EXPECT_STREQ(wording::textsOf(design::ToleranceParameters[11]).printed,
                 "12.Накопленное отклонение шага на длине любых трех шагов ");
}

TEST_F(ToleranceSheet, HeadingsAreBoldSansAndRowsCourier) {
    open(9, 3.5);
    click("Button2");
    // Two headings and 17 rows of wording and value give 2 + 2 * 17 = 36 texts. Without this check
    // an empty sheet would pass the loop.
    ASSERT_EQ(sheet->texts.size(), 36u);
    for (const print::RecordingCanvas::Text& text : sheet->texts) {
        SCOPED_TRACE(text.text.toStdString());
        // The headings stand at 100 and 150, above the first row at 200.
        const bool heading = text.y < 200;
        EXPECT_EQ(text.face, heading ? print::HeadingFace : print::RowFace);
        EXPECT_EQ(text.points, 12);
        EXPECT_EQ(text.bold, heading);
    }
}

// The sheet takes what the list shows; a new degree counts only after an activation.
TEST_F(ToleranceSheet, PrintsTheListWithoutSelectingAgain) {
    open(8, 5);
    // The design is changed behind the open window. A print that selected again would give the
    // values of DegreeElevenModuleTwenty.
    program.design.Degree = 11;
    program.design.Module = 20;
    click("Button2");
    EXPECT_EQ(sheet->textLines(), expectedSheet(DegreeEightModuleFive));
}

TEST_F(ToleranceSheet, PrintingTwiceGivesTheSamePage) {
    open(11, 20);
    click("Button2");
    // A copy is needed, because the second print replaces the recorded texts.
    const QStringList first = sheet->textLines();
    click("Button2");
    EXPECT_EQ(sheet->textLines(), first);
    // The count of begun documents runs on over both prints, which shows that the second click did
    // print.
    EXPECT_EQ(sheet->begun, 2);
}

}  // namespace
