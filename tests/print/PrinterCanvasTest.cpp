#include <gtest/gtest.h>

#include <QPrinterInfo>
#include <stdexcept>

#include "print/PrinterCanvas.h"

namespace {

TEST(PrinterCanvas, WithoutADefaultPrinterTheEndOfTheDocumentIsAClearError) {
    if (!QPrinterInfo::defaultPrinter().isNull()) GTEST_SKIP() << "a default printer is set";
    print::PrinterCanvas canvas;
    canvas.beginDoc();
    canvas.setFont(print::RowFace, 12, false);
    canvas.textOut(120, 200, QStringLiteral("строка"));
    try {
        canvas.endDoc();
        FAIL() << "no error";
    } catch (const std::runtime_error& error) {
        EXPECT_EQ(QString::fromUtf8(error.what()),
                  QStringLiteral("Принтер по умолчанию не выбран"));
    }
}

}  // namespace
