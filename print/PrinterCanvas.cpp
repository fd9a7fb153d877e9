#include "print/PrinterCanvas.h"

#include <QBuffer>
#include <QByteArray>
#include <stdexcept>

#include "print/PdfFile.h"
#include "print/PrintServer.h"
#include "print/ProgramTitle.h"

namespace print {

// The page goes to the print server as a PDF document on a connection of the canvas's
// own, so that every step is bounded and the server's answer to the job is seen.
void PrinterCanvas::sendPage(const Page& page) {
    PrintServer server;
    const DefaultPrinter printer = server.defaultPrinter();
    QByteArray pdf;
    QBuffer buffer(&pdf);
    if (!buffer.open(QIODevice::WriteOnly) || !writePdfPages(buffer, {page}, printer.paper))
        throw std::runtime_error("Печать не удалась: документ не создан");
    server.printPdf(printer, ProgramTitle, pdf);
}

}  // namespace print
