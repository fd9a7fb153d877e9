#include "print/PagePainter.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <optional>

#include "drawings/Rendering.h"
#include "print/Canvas.h"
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

}  // namespace

void paintPage(QPainter& painter, const Page& page) {
    const QPaintDevice& device = *painter.device();
    painter.save();
    painter.scale(device.logicalDpiX() / PrinterPixelsPerInch,
                  device.logicalDpiY() / PrinterPixelsPerInch);
    for (const PageItem& item : page) {
        if (const auto* text = std::get_if<PageText>(&item)) {
            paintText(painter, *text, page);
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
