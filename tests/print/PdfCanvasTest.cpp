/*
 * Writes real PDF files into a temporary folder and reads them back with the poppler command line
 * tools, so the checks see what a PDF reader would see. Text, page count, paper size and title
 * come from the tools' printed output, while line sharpness is checked on a rasterised crop. Tests
 * that need a tool are skipped where it is not installed.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <stdexcept>

#include "PageRendering.h"
#include "PopplerTools.h"
#include "print/PdfCanvas.h"

namespace {

// Lets a test skip before it draws. Without this, a missing pdftotext would give an empty readBack
// and look like lost text.
bool installed(const QString& tool) {
    return !QStandardPaths::findExecutable(tool).isEmpty();
}

// The members depend on their order: path is built from dir, and canvas from path, so dir must
// stay first. Each test gets a fresh folder, which is removed with the fixture.
class PdfCanvasTest : public ::testing::Test {
  protected:
    QTemporaryDir dir;
    QString path = dir.filePath("sheet.pdf");
    print::PdfCanvas canvas{path};

    // The page's text as pdftotext reads it back.
    QString readBack() {
        // The final "-" sends the text to standard output instead of a file. If the tool fails the
        // result is empty, so an expected text is reported as missing.
        const auto text = runPoppler("pdftotext", {"-layout", path, "-"});
        if (!text) return {};
        return QString::fromUtf8(*text);
    }
};

TEST_F(PdfCanvasTest, WritesOnePageWhoseTextReadsBack) {
    if (!installed("pdftotext")) GTEST_SKIP() << "pdftotext is not installed";
    canvas.beginDoc();
    canvas.setFont(print::HeadingFace, 12, true);
    canvas.textOut(200, 100, QStringLiteral("Основные размеры фрезы"));
    canvas.setFont(print::RowFace, 12, false);
    canvas.textOut(120, 600, QStringLiteral("5. Угол подъема витков фрезы"));
    canvas.textOut(700, 600, QStringLiteral("3°05'"));
    canvas.setFont(print::GreekFace, 18, false);
    canvas.textOut(450, 700, QStringLiteral("γ"));
    canvas.endDoc();

    const QString text = readBack();
    EXPECT_TRUE(text.contains(QStringLiteral("Основные размеры фрезы"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("5. Угол подъема витков фрезы")));
    EXPECT_TRUE(text.contains(QStringLiteral("3°05'")));
    EXPECT_TRUE(text.contains(QStringLiteral("γ")));
    const auto info = runPoppler("pdfinfo", {path});
    ASSERT_TRUE(info);
    EXPECT_TRUE(info->contains("Pages:           1")) << info->toStdString();
    EXPECT_TRUE(info->contains("A4")) << info->toStdString();
}

TEST_F(PdfCanvasTest, WritesNothingUntilTheEndAndDropsAnUnfinishedPage) {
    if (!installed("pdftotext")) GTEST_SKIP() << "pdftotext is not installed";
    canvas.beginDoc();
    canvas.setFont(print::RowFace, 12, false);
    canvas.textOut(120, 200, QStringLiteral("брошенная"));
    // This must be checked before endDoc, since the second document is written to the same path.
    EXPECT_FALSE(QFile::exists(path));
    canvas.beginDoc();
    canvas.textOut(120, 200, QStringLiteral("напечатанная"));
    canvas.endDoc();
    const QString text = readBack();
    EXPECT_TRUE(text.contains(QStringLiteral("напечатанная"))) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("брошенная")));
}

// A drawing reaches the PDF as vector paths: no image, none of its lettering in the text,
// and its lines sharp at any resolution: at 600 dpi a thin line is a clean column of five
// black device pixels.
TEST_F(PdfCanvasTest, PaintsADrawingAsPathsOnly) {
    if (!installed("pdftoppm") || !installed("pdfimages")) GTEST_SKIP() << "poppler is not installed";
    canvas.beginDoc();
    canvas.setFont(print::RowFace, 12, false);
    canvas.textOut(120, 600, QStringLiteral("строка"));
    canvas.paintDrawing(QRect(130, 200, 500, 220),
                        drawings::registeredDrawing(QStringLiteral("hob")));
    canvas.paintDrawing(QRect(100, 50, 12, 9), crossDrawing({12, 9}, 4, 3));
    canvas.endDoc();

    const auto images = runPoppler("pdfimages", {"-list", path});
    ASSERT_TRUE(images);
    // The header is two lines, the column names and a rule, so the trimmed output has one line
    // break. Each image would add another.
    EXPECT_EQ(images->trimmed().count('\n'), 1) << images->toStdString();  // the header only
    const auto text = runPoppler("pdftotext", {"-raw", path, "-"});
    ASSERT_TRUE(text);
    // An exact comparison, not a search: any lettering of the "hob" drawing that was stored as
    // text would show up here.
    EXPECT_EQ(QString::fromUtf8(*text).trimmed(), QStringLiteral("строка"));

    // The cross's rectangle, 30 printer pixels in from the quarter-inch margins, at 600 dpi.
    const QString prefix = dir.filePath("page");
    // One printer pixel is 5 device pixels here, and the quarter-inch margin is 150. The cross at
    // (100, 50) therefore starts at x = 150 + 100 * 5 = 650 and y = 150 + 50 * 5 = 400, and its 12
    // by 9 size becomes 60 by 45.
    ASSERT_TRUE(runPoppler("pdftoppm", {"-r", "600", "-gray", "-x", "650", "-y", "400", "-W", "60",
                                        "-H", "45", "-singlefile", path, prefix}));
    // With -singlefile the tool adds no page number to the prefix, and -gray gives the .pgm
    // extension.
    const QImage page(prefix + ".pgm");
    ASSERT_EQ(page.size(), QSize(60, 45));
    for (int y = 0; y < page.height(); ++y) {
        for (int x = 0; x < page.width(); ++x) {
            // Integer division maps device pixels back to the drawing's: column 4 covers x from 20
            // to 24, and row 3 covers y from 15 to 19. The comparison is exact, so a grey,
            // smoothed edge fails.
            const int expected = (x / 5 == 4 || y / 5 == 3) ? 0 : 255;
            ASSERT_EQ(qGray(page.pixel(x, y)), expected) << "device pixel " << x << ", " << y;
        }
    }
}

TEST(PdfCanvas, AFileThatCannotBeWrittenIsAClearErrorWithItsPath) {
    print::PdfCanvas canvas(QStringLiteral("/nonexistent-folder/sheet.pdf"));
    // Drawing stays outside the try block: the bad path must not matter until endDoc writes the
    // file.
    canvas.beginDoc();
    canvas.textOut(0, 0, "x");
    try {
        canvas.endDoc();
        FAIL() << "no error";
    } catch (const std::runtime_error& error) {
        EXPECT_TRUE(QString::fromUtf8(error.what())
                        .startsWith(QStringLiteral(
                            "Не удается записать файл «/nonexistent-folder/sheet.pdf»: нет такого файла или папки")))
            << error.what();
    }
    EXPECT_FALSE(QFile::exists(QStringLiteral("/nonexistent-folder/sheet.pdf")));
}

TEST_F(PdfCanvasTest, CarriesTheProgramsTitle) {
    canvas.beginDoc();
    canvas.setFont(print::RowFace, 12, false);
    canvas.textOut(0, 0, "x");
    canvas.endDoc();
    const auto info = runPoppler("pdfinfo", {path});
    if (!info) GTEST_SKIP() << "pdfinfo is not installed";
    const QStringList title = QString::fromUtf8(*info).split('\n').filter(QStringLiteral("Title:"));
    ASSERT_EQ(title.size(), 1) << info->toStdString();
    // Cuts off the six characters of "Title:" and the padding after them. No name was given, so
    // this is the default title.
    EXPECT_EQ(title.front().mid(6).trimmed(), QStringLiteral("Расчет червячной фрезы"));
}

}  // namespace
