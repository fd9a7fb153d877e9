#include "print/PrinterCanvas.h"

#include <QByteArray>
#include <QCoreApplication>
#include <optional>
#include <stdexcept>

#include "print/PdfFile.h"
#include "print/PrintFailures.h"
#include "print/PrintServer.h"

namespace print {

// The page goes to the print server as a PDF document on a connection of the canvas's
// own, so that every step is bounded and the server's answer to the job is seen.
void PrinterCanvas::sendPage(const Page& page, const DocumentName& name) {
    PrintServer server;
    const DefaultPrinter printer = server.defaultPrinter();
    const std::optional<QByteArray> pdf = pdfPages({page}, printer.paper, name);
    if (!pdf) throw printFailure(QCoreApplication::translate("PrintFailures", "документ не создан"));
    server.printPdf(printer, name.title(), *pdf);
}

}  // namespace print
