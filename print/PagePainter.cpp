#include "print/PagePainter.h"

#include <QFontMetricsF>
#include <QPaintDevice>

#include "drawings/Rendering.h"
#include "print/Typefaces.h"

namespace print {

namespace {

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

}  // namespace

void paintPage(QPainter& painter, const Page& page) {
    const QPaintDevice& device = *painter.device();
    painter.save();
    painter.scale(device.logicalDpiX() / PrinterPixelsPerInch,
                  device.logicalDpiY() / PrinterPixelsPerInch);
    for (const PageItem& item : page) {
        if (const auto* text = std::get_if<PageText>(&item)) {
            paintText(painter, *text);
        } else {
            // Opaque as a picture is: the rectangle is white paper under the lines.
            const auto& drawing = std::get<PageDrawing>(item);
            painter.fillRect(drawing.target, Qt::white);
            drawings::paintDrawing(painter, drawing.drawing, drawing.target);
        }
    }
    painter.restore();
}

}  // namespace print
