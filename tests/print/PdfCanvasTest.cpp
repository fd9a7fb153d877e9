#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <stdexcept>

#include "PageRendering.h"
#include "PopplerTools.h"
#include "print/PdfCanvas.h"

namespace {

bool installed(const QString& tool) {
    return !QStandardPaths::findExecutable(tool).isEmpty();
}

class PdfCanvasTest : public ::testing::Test {
  protected:
    QTemporaryDir dir;
    QString path = dir.filePath("sheet.pdf");
    print::PdfCanvas canvas{path};

    // The page's text as pdftotext reads it back.
    QString readBack() {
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
    EXPECT_FALSE(QFile::exists(path));
    canvas.beginDoc();
    canvas.textOut(120, 200, QStringLiteral("напечатанная"));
    canvas.endDoc();
    const QString text = readBack();
    EXPECT_TRUE(text.contains(QStringLiteral("напечатанная"))) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("брошенная")));
}

// A 1-bit drawing must reach the PDF as a lossless bitmap, whatever its colour table,
// and come back without smoothing on a 600 dpi device: each bitmap pixel a clean 5 × 5
// block. (At 120 dpi poppler itself blurs a 1:1 image, so the check is made at 600.)
TEST_F(PdfCanvasTest, KeepsAOneBitBitmapLossless) {
    if (!installed("pdftoppm")) GTEST_SKIP() << "pdftoppm is not installed";
    const QImage bitmap = checkerBitmap({40, 30});
    canvas.beginDoc();
    canvas.copyRect(QRect(100, 50, 40, 30), bitmap, QRect(0, 0, 40, 30));
    canvas.endDoc();

    const auto images = runPoppler("pdfimages", {"-list", path});
    if (images) {
        EXPECT_FALSE(images->contains("jpeg")) << images->toStdString();
    }

    // The copy's target, 30 printer pixels in from the quarter-inch margins, at 600 dpi.
    const QString prefix = dir.filePath("page");
    ASSERT_TRUE(runPoppler("pdftoppm", {"-r", "600", "-gray", "-x", "650", "-y", "400", "-W", "200",
                                        "-H", "150", "-singlefile", path, prefix}));
    const QImage page(prefix + ".pgm");
    ASSERT_EQ(page.size(), QSize(200, 150));
    for (int y = 0; y < page.height(); ++y) {
        for (int x = 0; x < page.width(); ++x) {
            const int expected = checkerIsBlack(x / 5, y / 5) ? 0 : 255;
            ASSERT_EQ(qGray(page.pixel(x, y)), expected) << "device pixel " << x << ", " << y;
        }
    }
}

TEST(PdfCanvas, AFileThatCannotBeWrittenIsAClearErrorWithItsPath) {
    print::PdfCanvas canvas(QStringLiteral("/nonexistent-folder/sheet.pdf"));
    canvas.beginDoc();
    canvas.textOut(0, 0, "x");
    try {
        canvas.endDoc();
        FAIL() << "no error";
    } catch (const std::runtime_error& error) {
        EXPECT_TRUE(QString::fromUtf8(error.what())
                        .startsWith(QStringLiteral(
                            "Не удается записать файл /nonexistent-folder/sheet.pdf: ")))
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
    EXPECT_EQ(title.front().mid(6).trimmed(), QStringLiteral("Расчет червячной фрезы"));
}

}  // namespace
