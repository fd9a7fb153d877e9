/*
 * Checks the writing of several pages into one PDF file. Pages come either from a collector that
 * is drawn on like any canvas or from a one-line helper, and go to writePdfFile together with the
 * target path. The results are judged through the poppler tools, the folder's contents and the
 * error text.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <stdexcept>

#include "PopplerTools.h"
#include "print/PdfFile.h"

namespace {

print::Page pageSaying(const QString& text) {
    return {print::PageText{{120, 200}, text, {print::RowFace, 12, false}}};
}

class PdfFileTest : public ::testing::Test {
  protected:
    QTemporaryDir dir;
    QString path = dir.filePath("report.pdf");
};

TEST_F(PdfFileTest, WritesThePagesInOrderIntoOneFile) {
    print::PageCollector collector;
    // One collector serves all three documents; each beginDoc and endDoc pair adds one page to
    // those already collected.
    for (const char* text : {"первая", "вторая", "третья"}) {
        collector.beginDoc();
        collector.setFont(print::RowFace, 12, false);
        collector.textOut(120, 200, QString::fromUtf8(text));
        collector.endDoc();
    }
    ASSERT_EQ(collector.pages().size(), 3u);
    print::writePdfFile(path, collector.pages());

    const auto info = runPoppler("pdfinfo", {path});
    if (!info) GTEST_SKIP() << "pdfinfo is not installed";
    EXPECT_TRUE(info->contains("Pages:           3")) << info->toStdString();
    EXPECT_TRUE(info->contains("A4")) << info->toStdString();
    const char* expected[] = {"первая", "вторая", "третья"};
    for (int page = 1; page <= 3; ++page) {
        // The same number for -f and -l limits the output to a single page. The tool counts pages
        // from 1, hence expected[page - 1] below.
        const auto text = runPoppler(
            "pdftotext", {"-f", QString::number(page), "-l", QString::number(page), path, "-"});
        ASSERT_TRUE(text);
        EXPECT_EQ(QString::fromUtf8(*text).trimmed(), QString::fromUtf8(expected[page - 1]));
    }
}

TEST_F(PdfFileTest, LeavesOnlyTheFinishedFileInTheFolder) {
    print::writePdfFile(path, {pageSaying("лист")});
    // The second call meets an existing file, so this covers replacing as well as creating, and
    // neither may leave a helper file beside the result.
    print::writePdfFile(path, {pageSaying("лист"), pageSaying("ещё")});
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"report.pdf"});
}

TEST_F(PdfFileTest, AFolderThatDoesNotExistIsAnErrorNamingThePath) {
    const QString missing = dir.filePath("no-such-folder/report.pdf");
    try {
        print::writePdfFile(missing, {pageSaying("лист")});
        FAIL() << "no error";
    } catch (const std::runtime_error& error) {
        const QString message = QString::fromUtf8(error.what());
        EXPECT_EQ(message, QStringLiteral("Не удается записать файл «") + missing +
                               QStringLiteral("»: нет такого файла или папки"));
    }
    // Directories are listed too, so the test also fails if the missing folder gets created on the
    // way.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot),
              QStringList{});
}

}  // namespace
