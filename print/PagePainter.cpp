#include "print/PagePainter.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <optional>

#include "print/Canvas.h"
#include "print/Typefaces.h"

namespace print {

namespace {

const QList<QRgb> BlackWhite{qRgb(0, 0, 0), qRgb(255, 255, 255)};

// The PDF engine keeps a 1-bit image as a lossless bitmap only when its colour table
// is exactly {black, white}; any other 1-bit table would be JPEG-compressed.
QImage printableBitmap(const QImage& bitmap) {
    if (bitmap.depth() != 1 || bitmap.colorTable() == BlackWhite) return bitmap;
    return bitmap.convertToFormat(QImage::Format_RGB32)
        .convertToFormat(QImage::Format_Mono, BlackWhite);
}

// Under the painter's scale one unit is a printer pixel; the point size is chosen so
// that the font, resolved at the device's resolution, measures its points there.
QFont pageFont(const PageFont& font, const QPaintDevice& device) {
    QFont result(installedFace(font.face));
    result.setBold(font.bold);
    result.setPointSizeF(font.points * PrinterPixelsPerInch / device.logicalDpiY());
    // Unhinted advances keep a text's width the same on every device.
    result.setHintingPreference(QFont::PreferNoHinting);
    return result;
}

// The sheets place a Greek letter by the cell of the Symbol face, which is taller than
// its stand-in's, over the blanks of a row label; it is set on the baseline of the row
// whose cell holds the middle of its own.
std::optional<double> rowBaseline(const Page& page, const PageText& greek,
                                  const QPaintDevice& device) {
    const QFontMetricsF metrics(pageFont(greek.font, device), &device);
    const double middle = greek.at.y() + metrics.height() / 2;
    for (const PageItem& item : page) {
        const auto* row = std::get_if<PageText>(&item);
        if (row == nullptr || row->font.face == GreekFace) continue;
        const QFontMetricsF rowMetrics(pageFont(row->font, device), &device);
        if (middle >= row->at.y() && middle < row->at.y() + rowMetrics.height()) {
            return row->at.y() + rowMetrics.ascent();
        }
    }
    return std::nullopt;
}

void paintText(QPainter& painter, const PageText& text, const Page& page) {
    const QPaintDevice& device = *painter.device();
    painter.setFont(pageFont(text.font, device));
    const QFontMetricsF metrics(painter.font(), &device);
    double baseline = text.at.y() + metrics.ascent();
    if (text.font.face == GreekFace) baseline = rowBaseline(page, text, device).value_or(baseline);
    const QRectF cell(QPointF(text.at.x(), baseline - metrics.ascent()),
                      QSizeF(metrics.horizontalAdvance(text.text), metrics.height()));
    painter.fillRect(cell, Qt::white);
    painter.drawText(QPointF(cell.left(), baseline), text.text);
}

void paintCopy(QPainter& painter, const PageCopy& copy) {
    // What the source takes from beyond the bitmap stays blank paper.
    painter.fillRect(copy.target, Qt::white);
    const QImage bitmap = printableBitmap(copy.bitmap);
    const QRect inside = copy.source & bitmap.rect();
    if (inside.isEmpty()) return;
    const QRect landing = inside.translated(copy.target.topLeft() - copy.source.topLeft());
    painter.drawImage(landing, bitmap, inside);
}

}  // namespace

void paintPage(QPainter& painter, const Page& page) {
    const QPaintDevice& device = *painter.device();
    painter.save();
    painter.scale(device.logicalDpiX() / PrinterPixelsPerInch,
                  device.logicalDpiY() / PrinterPixelsPerInch);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.setRenderHint(QPainter::LosslessImageRendering, true);
    // The PDF engine paints a 1-bit bitmap in the pen's colour.
    painter.setPen(Qt::black);
    for (const PageItem& item : page) {
        if (const auto* text = std::get_if<PageText>(&item)) {
            paintText(painter, *text, page);
        } else {
            paintCopy(painter, std::get<PageCopy>(item));
        }
    }
    painter.restore();
}

}  // namespace print
