#include "print/PrinterCanvas.h"

#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <stdexcept>

#include "print/PagePainter.h"
#include "print/ProgramTitle.h"

namespace print {

namespace {

std::runtime_error refused(const QPrinterInfo& info) {
    return std::runtime_error(QStringLiteral("Печать не удалась: принтер \"%1\" не принял задание")
                                  .arg(info.printerName())
                                  .toStdString());
}

}  // namespace

void PrinterCanvas::sendPage(const Page& page) {
    // With no printer at all QPrinter still claims to be valid and turns into a PDF
    // printer without a file, so the default printer is looked for here.
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull()) throw std::runtime_error("Принтер по умолчанию не выбран");

    QPrinter printer(info, QPrinter::HighResolution);
    printer.setDocName(ProgramTitle);
    printer.setFullPage(false);
    QPainter painter;
    if (!painter.begin(&printer)) throw refused(info);
    paintPage(painter, page);
    if (!painter.end() || printer.printerState() == QPrinter::Error) throw refused(info);
}

}  // namespace print
