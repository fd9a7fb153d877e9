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
    const QFontMetrics greek(QFont(print::installedFace(print::GreekFace)));
    for (const QChar letter : QStringLiteral("γρα"))
        EXPECT_TRUE(greek.inFont(letter)) << int(letter.unicode());
}

}  // namespace
