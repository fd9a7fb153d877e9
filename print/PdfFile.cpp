#include "print/PdfFile.h"

#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <stdexcept>

#include "print/PagePainter.h"
#include "print/ProgramTitle.h"

namespace print {

namespace {

// A quarter inch all round, about what a printer leaves, and a whole number of
// printer pixels so that a bitmap lands on the grid of a 120 dpi rendering.
const QMarginsF PrintableMargins{18, 18, 18, 18};

std::runtime_error notWritten(const QString& path, const QString& reason) {
    return std::runtime_error(
        QStringLiteral("Не удается записать файл %1: %2").arg(path, reason).toStdString());
}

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

void writePdfFile(const QString& path, const std::vector<Page>& pages) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) throw notWritten(path, file.errorString());
    if (!writePdfPages(file, pages, QPageSize(QPageSize::A4)))
        throw notWritten(path, file.errorString());
    // A write error on the way (a full disk) shows here; the temporary file is removed.
    if (!file.commit()) throw notWritten(path, file.errorString());
}

}  // namespace print
