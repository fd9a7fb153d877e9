#include "print/PdfFile.h"

#include <QBuffer>
#include <QFile>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <stdexcept>

#include "files/WholeFile.h"
#include "print/PagePainter.h"
#include "print/ProgramTitle.h"

namespace print {

namespace {

// A quarter inch all round, about what a printer leaves, and a whole number of
// printer pixels so that a bitmap lands on the grid of a 120 dpi rendering.
const QMarginsF PrintableMargins{18, 18, 18, 18};

}  // namespace

bool writePdfPages(QIODevice& device, const std::vector<Page>& pages, const QPageSize& paper) {
    QPdfWriter writer(&device);
    writer.setTitle(ProgramTitle);
    writer.setCreator(ProgramTitle);
    writer.setPageLayout(
        QPageLayout(paper, QPageLayout::Portrait, PrintableMargins, QPageLayout::Point));
    QPainter painter;
    if (!painter.begin(&writer)) return false;
    for (std::size_t i = 0; i < pages.size(); ++i) {
        if (i > 0) writer.newPage();
        paintPage(painter, pages[i]);
    }
    return painter.end();
}

QByteArray pdfDocument(const std::vector<Page>& pages) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // A buffer in memory takes every byte: the painter's end fails only for want of memory.
    if (!writePdfPages(buffer, pages, QPageSize(QPageSize::A4)))
        throw std::runtime_error("Не удается составить документ PDF");
    return bytes;
}

void writePdfFile(const QString& path, const std::vector<Page>& pages) {
    const QByteArray bytes = pdfDocument(pages);
    const files::WriteOutcome written = files::WriteWholeFile(
        QFile::encodeName(path).toStdString(), std::string_view(bytes.constData(), bytes.size()));
    if (!written.written()) throw std::runtime_error(written.message);
}

}  // namespace print
