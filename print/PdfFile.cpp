/*
 * Composes recorded pages into a PDF in memory and only then writes it to disk. PdfPages sets up
 * buffer, writer and painter in its constructor, paints each page as it is added and gives up the
 * bytes in finish(). A failure travels as an empty optional until composedPdf turns it into an
 * exception, so a document that failed never reaches the file writer.
 */
#include "print/PdfFile.h"

#include <QCoreApplication>
#include <QFile>
#include <QMarginsF>
#include <QPageLayout>
#include <stdexcept>

#include "files/WholeFile.h"
#include "print/PagePainter.h"
#include "print/PdfInfo.h"
#include "print/ProgramTitle.h"

namespace print {

namespace {

// A quarter inch all round, about what a printer leaves, and a whole number of
// printer pixels so that a bitmap lands on the grid of a 120 dpi rendering.
const QMarginsF PrintableMargins{18, 18, 18, 18};

}  // namespace

PdfPages::PdfPages(const QPageSize& paper, const DocumentName& name)
    : buffer_(std::make_unique<QBuffer>(&bytes_)), name_(name) {
    // On this early return painting_ stays false, which makes add() do nothing and finish() return
    // nothing.
    if (!buffer_->open(QIODevice::WriteOnly)) return;
    writer_ = std::make_unique<QPdfWriter>(buffer_.get());
    writer_->setTitle(name.title());
    writer_->setCreator(ProgramTitle);
    // Set before the painter begins, because the first page takes its layout then. Margins of 18
    // points are 18 / 72 * 120 = 30 printer pixels.
    writer_->setPageLayout(
        QPageLayout(paper, QPageLayout::Portrait, PrintableMargins, QPageLayout::Point));
    painter_ = std::make_unique<QPainter>();
    painting_ = painter_->begin(writer_.get());
}

void PdfPages::add(const Page& page) {
    if (!painting_) return;
    // The writer starts with its first page open, so newPage() is called only between pages: twice
    // for three pages.
    if (!first_) writer_->newPage();
    first_ = false;
    paintPage(*painter_, page);
}

std::optional<QByteArray> PdfPages::finish() {
    if (!painting_) return std::nullopt;
    // Cleared first, so that a second finish() returns nothing and a late add() paints nothing.
    painting_ = false;
    // Ending the painter writes the closing part of the PDF into the buffer; bytes_ is not a
    // complete document before that.
    if (!painter_->end()) return std::nullopt;
    writer_.reset();
    return withDocumentInfo(bytes_, name_);
}

std::optional<QByteArray> pdfPages(const std::vector<Page>& pages, const QPageSize& paper,
                                   const DocumentName& name) {
    PdfPages pdf(paper, name);
    for (const Page& page : pages) pdf.add(page);
    return pdf.finish();
}

QByteArray composedPdf(const std::optional<QByteArray>& document) {
    if (!document)
        throw std::runtime_error(
            QCoreApplication::translate("PdfFile", "Не удается составить документ PDF")
                .toStdString());
    return *document;
}

QByteArray pdfDocument(const std::vector<Page>& pages, const DocumentName& name) {
    return composedPdf(pdfPages(pages, QPageSize(QPageSize::A4), name));
}

void writePdfFile(const QString& path, const std::vector<Page>& pages, const DocumentName& name) {
    writePdfBytes(path, pdfDocument(pages, name));
}

void writePdfBytes(const QString& path, const QByteArray& bytes) {
    // The view carries its length, since PDF data may hold zero bytes that would cut a C string
    // short.
    const files::WriteOutcome written = files::WriteWholeFile(
        QFile::encodeName(path).toStdString(), std::string_view(bytes.constData(), bytes.size()));
    if (!written.written()) throw std::runtime_error(written.message);
}

}  // namespace print
