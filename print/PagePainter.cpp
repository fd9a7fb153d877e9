#include "print/PagePainter.h"

#include <QFontMetricsF>
#include <QPaintDevice>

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

void paintText(QPainter& painter, const PageText& text) {
    painter.setFont(pageFont(text.font, *painter.device()));
    const QFontMetricsF metrics(painter.font(), painter.device());
    const QRectF cell(text.at, QSizeF(metrics.horizontalAdvance(text.text), metrics.height()));
    painter.fillRect(cell, Qt::white);
    painter.drawText(QPointF(cell.left(), cell.top() + metrics.ascent()), text.text);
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
            paintText(painter, *text);
        } else {
            paintCopy(painter, std::get<PageCopy>(item));
        }
    }
    painter.restore();
}

}  // namespace print
