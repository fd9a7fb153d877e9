#include "print/PdfFile.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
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

std::optional<QByteArray> pdfPages(const std::vector<Page>& pages, const QPageSize& paper,
                                   const DocumentName& name) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly)) return std::nullopt;
    {
        QPdfWriter writer(&buffer);
        writer.setTitle(name.title());
        writer.setCreator(ProgramTitle);
        writer.setPageLayout(
            QPageLayout(paper, QPageLayout::Portrait, PrintableMargins, QPageLayout::Point));
        QPainter painter;
        if (!painter.begin(&writer)) return std::nullopt;
        for (std::size_t i = 0; i < pages.size(); ++i) {
            if (i > 0) writer.newPage();
            paintPage(painter, pages[i]);
        }
        if (!painter.end()) return std::nullopt;
    }
    return withDocumentInfo(bytes, name);
}

QByteArray pdfDocument(const std::vector<Page>& pages, const DocumentName& name) {
    // A buffer in memory takes every byte: the painter fails only for want of memory.
    const std::optional<QByteArray> bytes = pdfPages(pages, QPageSize(QPageSize::A4), name);
    if (!bytes) throw std::runtime_error(
            QCoreApplication::translate("PdfFile", "Не удается составить документ PDF").toStdString());
    return *bytes;
}

void writePdfFile(const QString& path, const std::vector<Page>& pages, const DocumentName& name) {
    writePdfBytes(path, pdfDocument(pages, name));
}

void writePdfBytes(const QString& path, const QByteArray& bytes) {
    const files::WriteOutcome written = files::WriteWholeFile(
        QFile::encodeName(path).toStdString(), std::string_view(bytes.constData(), bytes.size()));
    if (!written.written()) throw std::runtime_error(written.message);
}

}  // namespace print
