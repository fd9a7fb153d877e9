// The main dimensions sheet as printed from the window.
#include "MainDimensionsFixture.h"
#include "support/MessageBoxRecorder.h"

namespace {

// Prints the main dimensions sheet with BitBtn1 and checks the recorded page from several sides:
// the text lines, the order of font changes and drawing, the placing of the hob drawing and the
// typeface of each text. The numbers come from the input set that the fixture enters into the
// design record before the window is shown. The last tests cover a repeated printout and a printer
// that fails.
class MainDimensionsSheet : public MainDimensionsFixture {
  protected:
    void print() { click("BitBtn1"); }

    // The log of the last document without its row texts.
    QStringList frame() const {
        QStringList lines;
        for (const QString& line : sheet->log) {
            // Rows are known by their x: 120 for labels, 500 for the index of the angle and 700
            // for values. The space after the number keeps a longer x from matching. The heading
            // at 200 and the gamma at 485 pass through.
            const bool rowText = line.startsWith(QStringLiteral("text 120 ")) ||
                                 line.startsWith(QStringLiteral("text 500 ")) ||
                                 line.startsWith(QStringLiteral("text 700 "));
            if (!rowText) lines << line;
        }
        return lines;
    }
};

// Lines are listed in the order they are drawn, so the gamma at y 705 comes before all the rows
// although it belongs to row 5. That row has three parts at y 720, the label, the index "mo" and
// the value, and the gamma stands just left of the index. Row n lies at 600 + 30 * (n - 1), which
// puts row 12 at 930.
TEST_F(MainDimensionsSheet, PrintsTheHeadingAndTheTwelveRows) {
    window.showWindow();
    print();
    const QStringList expected = {
        "200 100 Основные расчетные размеры фрезы",
        "485 705 γ",
        "120 600 1. Число стружечных канавок   Zo",
        "700 600 16",
        "120 630 2. Наружный диаметр фрезы  Dao, мм",
        "700 630 86,65",
        "120 660 3. Величина затылования  К ",
        "700 660 3",
        "120 690 4. Средний расчетный диаметр  Dmo, мм  ",
        "700 690 83,25",
        "120 720 5. Угол подъема витков фрезы",
        "500 720 mo",
        "700 720 0°41'",
        "120 750 6. Шаг стружечных канавок  Pzo, мм",
        "700 750 21772",
        "120 780 7. Рабочая длина фрезы Lр, мм",
        "700 780 14",
        "120 810 8. Длина буртиков Lб, мм",
        "700 810 4",
        "120 840 9. Общая длина фрезы L, мм",
        "700 840 22",
        "120 870 10.Диаметр посадочного отверстия do, мм ",
        "700 870 28",
        "120 900 11.Диаметр буртиков d1, мм",
        "700 900 71",
        "120 930 12.Глубина стружечной канавки Нк, мм ",
        "700 930 7,1",
    };
    EXPECT_EQ(sheet->textLines(), expected);
    EXPECT_EQ(sheet->begun, 1);
    EXPECT_EQ(sheet->ended, 1);
    // The cursor holds the y of the first row, not of the last.
    EXPECT_EQ(program.printCursor.PrintTop, 600);
    EXPECT_EQ(program.printCursor.LineStep, 30);
}

TEST_F(MainDimensionsSheet, DrawingAndGammaComeBeforeTheRowFont) {
    window.showWindow();
    print();
    // The row font is set once, after the gamma. Were it set earlier, the rows would come out in
    // the 18 point Symbol face.
    const QStringList expected = {
        "begin",
        "font MS Sans Serif 12 bold",
        "text 200 100 Основные расчетные размеры фрезы",
        "drawing hob -> (130, 200)-(630, 420)",
        "font Symbol 18 regular",
        "text 485 705 γ",
        "font Courier New 12 regular",
        "end",
    };
    EXPECT_EQ(frame(), expected);
}

// The hob in vector paths where its bitmap lay, one pixel of it to a printer pixel.
TEST_F(MainDimensionsSheet, TheDrawingIsTheHobInPathsAtItsRectangle) {
    window.showWindow();
    print();
    ASSERT_EQ(sheet->drawings.size(), 1u);
    EXPECT_EQ(sheet->drawings[0].name, QStringLiteral("hob"));
    // QRect takes a width and a height, the log two corners: 130 + 500 = 630 and 200 + 220 = 420.
    EXPECT_EQ(sheet->drawings[0].target, QRect(130, 200, 500, 220));
}

TEST_F(MainDimensionsSheet, RowsInCourierAndGammaInTheGreekFace) {
    window.showWindow();
    print();
    for (const print::RecordingCanvas::Text& text : sheet->texts) {
        SCOPED_TRACE(text.text.toStdString());
        // Only the heading lies at y 100, and it has a bold face of its own, so it is left out.
        if (text.y == 100) continue;
        const bool gamma = text.text == QStringLiteral("γ");
        EXPECT_EQ(text.face, gamma ? print::GreekFace : print::RowFace);
        EXPECT_EQ(text.points, gamma ? 18 : 12);
        EXPECT_FALSE(text.bold);
    }
}

TEST_F(MainDimensionsSheet, SecondPrintoutIsTheSamePage) {
    window.showWindow();
    print();
    const QStringList first = sheet->log;
    print();
    // The log runs on from one document to the next, so the part after the first page is the
    // second page. A font or position carried over from the first would make the two differ.
    EXPECT_EQ(sheet->log.mid(first.size()), first);
}

TEST_F(MainDimensionsSheet, PrinterErrorReachesTheErrorBoxAndTheWindowStays) {
    window.showWindow();
    // The printer is replaced before the click, so the failure arises inside the button's handler.
    // It must end in one error box, with the window still open.
    program.printer = std::make_unique<FailingPrinter>();
    MessageBoxRecorder boxes;
    print();
    EXPECT_EQ(boxes.errors(), QStringList{QStringLiteral("Printer is not ready.")});
    EXPECT_TRUE(window.isVisible());
}

}  // namespace
