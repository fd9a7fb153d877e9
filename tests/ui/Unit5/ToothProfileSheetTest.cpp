// The tooth profile sheet as printed from the window.
#include "ToothProfileFixture.h"
#include "support/MessageBoxRecorder.h"

namespace {

// Prints through the window's own button onto a recording canvas and compares what was drawn. The
// canvas keeps one log of all calls in order, and separate lists of texts and drawings with their
// fonts and rectangles, so a test can look at the order or at the details. The window has to be
// shown before printing, since that is when the values are computed.
class ToothProfileSheet : public ToothProfileFixture {
  protected:
    void print() { click("Button4"); }

    // The log of the last document without its row texts.
    QStringList frame() const {
        // Rows are recognised by their x position, 120 for the caption and 700 for the value. The
        // space after the number keeps a longer coordinate such as 1200 from matching.
        QStringList lines;
        for (const QString& line : sheet->log) {
            const bool rowText = line.startsWith(QStringLiteral("text 120 ")) ||
                                 line.startsWith(QStringLiteral("text 700 "));
            if (!rowText) lines << line;
        }
        return lines;
    }
};

TEST_F(ToothProfileSheet, PrintsBothSectionsRowsAndGreekLetters) {
    window.showWindow();
    print();
    // Rows start at 550 and 1210 and go down by 30. Each Greek letter is a separate text 7 above
    // its row, 663 for the row at 670 and 1233 for the row at 1240, and fills the gap left in the
    // caption. The letters come after all rows of their section because they need another font.
    const QStringList expected = {
        "140 100 Размеры профиля зубьев в нормальном сечении",
        "120 550 1. Шаг зубьев   Pno, мм",
        "700 550 3,141",
        "120 580 2. Толщина зуба  Sno, мм",
        "700 580 1,67",
        "120 610 3. Высота головки зуба  hao, мм",
        "700 610 1,25",
        "120 640 4. Полная высота зуба ho, мм  ",
        "700 640 2,5",
        "120 670 5. Радиус закругления головки   ao, мм",
        "700 670 0,38",
        "120 700 6. Радиус закругления ножки    fo, мм",
        "700 700 0,3",
        "489 663 ρ",
        "477 693 ρ",
        "170 800 Размеры профиля зубьев в осевом сечении",
        "120 1210 1. Шаг витков фрезы  Pxo, мм",
        "700 1210 3,141",
        "120 1240 2. Угол профиля зуба (прав)    xRo ",
        "700 1240 20°02'",
        "120 1270 3. Угол профиля зуба (лев)    xLo",
        "700 1270 20°00'",
        "477 1233 α",
        "465 1263 α",
    };
    EXPECT_EQ(sheet->textLines(), expected);
    EXPECT_EQ(sheet->begun, 1);
    EXPECT_EQ(sheet->ended, 1);
    // The cursor ends with the first section's start and step, although the rows of the second
    // section began at 1210.
    EXPECT_EQ(program.printCursor.PrintTop, 550);
    EXPECT_EQ(program.printCursor.LineStep, 30);
}

TEST_F(ToothProfileSheet, FontsAndDrawingsInTheOrderOfTheSteps) {
    window.showWindow();
    print();
    // With the row texts left out, the font changes around them remain, which is why Courier New
    // appears twice in the second section. The log gives a rectangle by its corners: 300 + 245 =
    // 545 and 200 + 208 = 408.
    const QStringList expected = {
        "begin",
        "font MS Sans Serif 12 bold",
        "text 140 100 Размеры профиля зубьев в нормальном сечении",
        "drawing profile-normal -> (300, 200)-(545, 408)",
        "font Courier New 12 regular",
        "font Symbol 14 regular",
        "text 489 663 ρ",
        "text 477 693 ρ",
        "font MS Sans Serif 12 bold",
        "text 170 800 Размеры профиля зубьев в осевом сечении",
        "font Courier New 12 regular",
        "drawing profile-axial -> (300, 870)-(545, 1078)",
        "font Courier New 12 regular",
        "font Symbol 14 regular",
        "text 477 1233 α",
        "text 465 1263 α",
        "end",
    };
    EXPECT_EQ(frame(), expected);
}

// The two profiles in vector paths where their bitmaps lay, one pixel of them to a
// printer pixel.
TEST_F(ToothProfileSheet, TheDrawingsAreTheProfilesInPathsAtTheirRectangles) {
    window.showWindow();
    print();
    ASSERT_EQ(sheet->drawings.size(), 2u);
    EXPECT_EQ(sheet->drawings[0].name, QStringLiteral("profile-normal"));
    EXPECT_EQ(sheet->drawings[0].target, QRect(300, 200, 245, 208));
    EXPECT_EQ(sheet->drawings[1].name, QStringLiteral("profile-axial"));
    EXPECT_EQ(sheet->drawings[1].target, QRect(300, 870, 245, 208));
}

TEST_F(ToothProfileSheet, GreekLettersInTheGreekFaceRowsInCourier) {
    window.showWindow();
    print();
    for (const print::RecordingCanvas::Text& text : sheet->texts) {
        SCOPED_TRACE(text.text.toStdString());
        if (text.bold) continue;  // the headings
        // The Greek letters are told apart by their text, so a new symbol on the sheet has to be
        // added here or it is expected in the row face at 12 points.
        const bool greek = text.text == QStringLiteral("ρ") || text.text == QStringLiteral("α");
        EXPECT_EQ(text.face, greek ? print::GreekFace : print::RowFace);
        EXPECT_EQ(text.points, greek ? 14 : 12);
    }
}

TEST_F(ToothProfileSheet, SecondPrintoutIsTheSamePage) {
    window.showWindow();
    print();
    const QStringList first = sheet->log;
    print();
    // The log goes on across printouts, so the part after the first one's length is the second. A
    // print position carried over from the first would show up here as shifted coordinates.
    EXPECT_EQ(sheet->log.mid(first.size()), first);
}

TEST_F(ToothProfileSheet, PrinterErrorReachesTheErrorBoxAndTheWindowStays) {
    window.showWindow();
    // The printer is replaced after the window has computed, so the error can come only from
    // printing.
    program.printer = std::make_unique<FailingPrinter>();
    // Must exist before the click, because the error box comes up while the click is handled.
    MessageBoxRecorder boxes;
    print();
    EXPECT_EQ(boxes.errors(), QStringList{QStringLiteral("Printer is not ready.")});
    EXPECT_TRUE(window.isVisible());
}

}  // namespace
