#include "print/PdfCanvas.h"

#include <QFile>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <stdexcept>
#include <utility>

#include "print/PagePainter.h"

namespace print {

namespace {

// A quarter inch all round, about what a printer leaves, and a whole number of
// printer pixels so that a bitmap lands on the grid of a 120 dpi rendering.
const QMarginsF PrintableMargins{18, 18, 18, 18};

std::runtime_error notWritten(const QString& path) {
    return std::runtime_error(
        QStringLiteral("Печать не удалась: не удается записать файл %1").arg(path).toStdString());
}

}  // namespace

bool writePdfPage(QIODevice& device, const Page& page, const QPageSize& paper) {
    QPdfWriter writer(&device);
    writer.setTitle(DocumentName);
    writer.setPageLayout(
        QPageLayout(paper, QPageLayout::Portrait, PrintableMargins, QPageLayout::Point));
    QPainter painter;
    if (!painter.begin(&writer)) return false;
    paintPage(painter, page);
    return painter.end();
}

PdfCanvas::PdfCanvas(QString path) : path_(std::move(path)) {}

void PdfCanvas::sendPage(const Page& page) {
    QFile file(path_);
    if (!file.open(QIODevice::WriteOnly) || !writePdfPage(file, page, QPageSize(QPageSize::A4)) ||
        !file.flush()) {
        throw notWritten(path_);
    }
}

}  // namespace print
