#include "print/PdfCanvas.h"

#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <stdexcept>
#include <utility>

#include "print/PagePainter.h"
#include "print/ProgramTitle.h"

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

PdfCanvas::PdfCanvas(QString path) : path_(std::move(path)) {}

void PdfCanvas::sendPage(const Page& page) {
    QPdfWriter writer(path_);
    writer.setTitle(ProgramTitle);
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                     PrintableMargins, QPageLayout::Point));
    QPainter painter;
    if (!painter.begin(&writer)) throw notWritten(path_);
    paintPage(painter, page);
    if (!painter.end()) throw notWritten(path_);
}

}  // namespace print
