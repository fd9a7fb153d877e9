#include <gtest/gtest.h>

#include <QFontInfo>
#include <QFontMetrics>

#include "PageRendering.h"
#include "print/Canvas.h"
#include "print/PagePainter.h"
#include "print/Typefaces.h"

namespace {

const print::PageFont Row12{print::RowFace, 12, false};

// Device pixels of a rectangle given in printer pixels.
QRect onDevice(const QRect& printerRect, int dpi) {
    const double scale = dpi / print::PrinterPixelsPerInch;
    return QRect(QPoint(qRound(printerRect.left() * scale), qRound(printerRect.top() * scale)),
                 QPoint(qRound((printerRect.right() + 1) * scale) - 1,
                        qRound((printerRect.bottom() + 1) * scale) - 1));
}

// The bounding box of the white pixels, in device pixels.
QRect whiteBox(const QImage& image) {
    QRect box;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) == qRgb(255, 255, 255)) box |= QRect(x, y, 1, 1);
        }
    }
    return box;
}

class PagePainterByResolution : public ::testing::TestWithParam<int> {};

TEST_P(PagePainterByResolution, ALaterTextHidesTheCoveredPartOfAnEarlierOne) {
    const int dpi = GetParam();
    // Courier New 12 points: 20 printer pixels high, letters 12 wide.
    const print::Page page{
        print::PageText{{10, 10}, "MMMMMMMM", Row12},
        print::PageText{{10, 10}, "   ", Row12},
    };
    const QImage image = renderPage(page, {120, 40}, dpi);
    EXPECT_TRUE(allWhite(image, onDevice(QRect(10, 10, 35, 20), dpi)));
    EXPECT_TRUE(anyDark(image, onDevice(QRect(58, 10, 48, 20), dpi)));
}

// The white cell of a run of blanks on black paper shows the cell's size: the text's
// width by the font's height, the same in printer pixels on every device.
TEST_P(PagePainterByResolution, TheTextCellKeepsItsSizeInPrinterPixels) {
    const int dpi = GetParam();
    struct Case {
        int points;
        double letterWidth;  // Courier's letters are 0.6 of the font's pixel size
    };
    for (const Case& c : {Case{12, 12.0}, Case{18, 18.0}}) {
        const print::Page page{
            print::PageDrawing{QRect(0, 0, 300, 80), blackDrawing({300, 80})},
            print::PageText{{20, 20}, "          ", {print::RowFace, c.points, false}},
        };
        const QImage image = renderPage(page, {300, 80}, dpi);
        const double scale = dpi / print::PrinterPixelsPerInch;
        const QRect cell = whiteBox(image);
        SCOPED_TRACE(c.points);
        EXPECT_NEAR(cell.left() / scale, 20, 1);
        EXPECT_NEAR(cell.top() / scale, 20, 1);
        EXPECT_NEAR(cell.width() / scale, 10 * c.letterWidth, 1.5);
        const double pixelSize = c.points * print::PrinterPixelsPerInch / 72;
        EXPECT_GE(cell.height() / scale, pixelSize);
        EXPECT_LE(cell.height() / scale, 1.25 * pixelSize);
    }
}

// A drawing's thin line is one printer pixel wide on every device: at 600 dpi five
// device pixels, black, with white paper on both sides.
TEST_P(PagePainterByResolution, ADrawingsLinesLandOnItsPixelsAtAnyResolution) {
    const int dpi = GetParam();
    const print::Page page{print::PageDrawing{QRect(10, 20, 12, 9), crossDrawing({12, 9}, 4, 3)}};
    const QImage image = renderPage(page, {40, 40}, dpi);
    const int scale = dpi / static_cast<int>(print::PrinterPixelsPerInch);
    for (int y = 0; y < 9 * scale; ++y) {
        for (int x = 0; x < 12 * scale; ++x) {
            const bool onLine = x / scale == 4 || y / scale == 3;
            const QRgb expected = onLine ? qRgb(0, 0, 0) : qRgb(255, 255, 255);
            ASSERT_EQ(image.pixel(10 * scale + x, 20 * scale + y), expected)
                << "device pixel " << x << ", " << y;
        }
    }
}

// The lowest row of dark pixels in a rectangle given in printer pixels, in device pixels.
int inkBottom(const QImage& image, const QRect& printerRect, int dpi) {
    const QRect rect = onDevice(printerRect, dpi);
    for (int y = rect.bottom(); y >= rect.top(); --y) {
        for (int x = rect.left(); x <= rect.right(); ++x) {
            if (qGray(image.pixel(x, y)) < 128) return y;
        }
    }
    return -1;
}

// The sheets print a Greek letter over the blanks of a row label, 15 printer pixels
// above the row at 18 points and 7 above it at 14 points. An α, which has no descender,
// shows the baseline it stands on; so does an "m" of the row.
TEST_P(PagePainterByResolution, AGreekLetterStandsOnTheBaselineOfItsRow) {
    const int dpi = GetParam();
    struct Case {
        int points;
        int rowY;
        int greekY;
    };
    for (const Case& c : {Case{18, 720, 705}, Case{14, 670, 663}, Case{14, 1240, 1233}}) {
        SCOPED_TRACE(c.rowY);
        const int width = c.points * 120 / 72 * 6 / 10;  // a letter of the row face
        const print::Page page{
            print::PageText{{120, c.rowY - 30}, "4. Средний расчетный диаметр", Row12},
            print::PageText{{120, c.rowY}, "5. Угол подъема витков фрезы   mmm", Row12},
            print::PageText{{480, c.greekY}, "α", {print::GreekFace, c.points, false}},
        };
        const QImage image = renderPage(page, {700, 1300}, dpi);
        const int greek = inkBottom(image, QRect(480, c.rowY - 30, width, 70), dpi);
        const int row = inkBottom(image, QRect(516, c.rowY, 36, 40), dpi);
        ASSERT_GT(row, 0);
        EXPECT_LE(std::abs(greek - row), std::max(1, dpi / 200));
    }
}

// A Greek letter is painted with the row it stands in, so that a copied line reads with the
// letter in its place; the page looks as if the row and the letter were painted apart: the
// row's ink and the letter's ink on blank rows, pixel for pixel, whether the sheet draws the
// letter before its rows or after them.
TEST_P(PagePainterByResolution, AGreekLetterInItsRowLooksAsPaintedApart) {
    const int dpi = GetParam();
    const QString rows[] = {QStringLiteral("4. Средний расчетный диаметр"),
                            QStringLiteral("5. Угол подъема витков фрезы   mo, мм 0°41'")};
    const auto blank = [](const QString& text) { return QString(text.size(), ' '); };
    for (const bool letterFirst : {true, false}) {
        for (const int points : {18, 14}) {
            SCOPED_TRACE(testing::Message() << points << " points, letter first: " << letterFirst);
            const print::PageText greek{
                {480, points == 18 ? 705 : 713}, "γ", {print::GreekFace, points, false}};
            const auto page = [&](bool withLetter, bool blankRows) {
                print::Page p;
                if (withLetter && letterFirst) p.push_back(greek);
                p.push_back(
                    print::PageText{{120, 690}, blankRows ? blank(rows[0]) : rows[0], Row12});
                p.push_back(
                    print::PageText{{120, 720}, blankRows ? blank(rows[1]) : rows[1], Row12});
                if (withLetter && !letterFirst) p.push_back(greek);
                return p;
            };
            const QImage together = renderPage(page(true, false), {700, 760}, dpi);
            const QImage rowsAlone = renderPage(page(false, false), {700, 760}, dpi);
            const QImage letterAlone = renderPage(page(true, true), {700, 760}, dpi);
            ASSERT_TRUE(anyDark(letterAlone, letterAlone.rect()));
            int differing = 0;
            for (int y = 0; y < together.height(); ++y) {
                for (int x = 0; x < together.width(); ++x) {
                    // Ink over ink: where the two edges share a pixel, their shades multiply.
                    const int apart =
                        qGray(rowsAlone.pixel(x, y)) * qGray(letterAlone.pixel(x, y)) / 255;
                    if (std::abs(qGray(together.pixel(x, y)) - apart) > 8) ++differing;
                }
            }
            EXPECT_EQ(differing, 0);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Devices, PagePainterByResolution, ::testing::Values(120, 600));

// Black paper under the drawing shows that its rectangle is painted white, as a picture's
// would be, and that nothing of it reaches beyond.
TEST(PagePainter, ADrawingPaintsItsRectangleWhiteAndNothingBeyond) {
    const QRect target(100, 100, 50, 30);
    const print::Page page{
        print::PageDrawing{QRect(0, 0, 300, 200), blackDrawing({300, 200})},
        print::PageDrawing{target, crossDrawing({50, 30}, 20, 10)},
    };
    const QImage image = renderPage(page, {300, 200}, 120);
    EXPECT_EQ(whiteBox(image), target);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const bool line = target.contains(x, y) && (x == 120 || y == 110);
            const bool black = !target.contains(x, y) || line;
            ASSERT_EQ(qGray(image.pixel(x, y)) < 128, black) << x << ", " << y;
        }
    }
}

// A drawing twice its size on the page is drawn anew at that size, not enlarged pixels:
// its thin line stays two printer pixels wide, the drawing's pixel.
TEST(PagePainter, ADrawingScalesToItsRectangle) {
    const print::Page page{print::PageDrawing{QRect(10, 10, 24, 18), crossDrawing({12, 9}, 4, 3)}};
    const QImage image = renderPage(page, {40, 40}, 120);
    for (int x = 10; x < 34; ++x) {
        const bool onLine = x == 18 || x == 19;
        EXPECT_EQ(qGray(image.pixel(x, 12)) < 128, onLine) << x;
    }
}

TEST(Typefaces, EachSheetFaceHasAnInstalledFaceAndTheGreekOneHasTheGreekLetters) {
    for (const QString& face :
         {print::HeadingFace, print::RowFace, print::GreekFace, QStringLiteral("Arial")}) {
        const QString installed = print::installedFace(face);
        SCOPED_TRACE(face.toStdString());
        EXPECT_EQ(QFontInfo(QFont(installed)).family(), installed);
    }
    EXPECT_TRUE(QFontInfo(QFont(print::installedFace(print::RowFace))).fixedPitch());
    // The Greek letters are drawn like the rows they stand in.
    EXPECT_EQ(print::installedFace(print::GreekFace), print::installedFace(print::RowFace));
    const QFontMetrics greek(QFont(print::installedFace(print::GreekFace)));
    for (const QChar letter : QStringLiteral("γρα"))
        EXPECT_TRUE(greek.inFont(letter)) << int(letter.unicode());
}

}  // namespace
