#pragma once

#include <QImage>
#include <QPainter>

#include "drawings/Drawing.h"
#include "print/PagePainter.h"

// Renders a page onto white paper of the given size in printer pixels, at a resolution
// in dots per inch, through the painter code the printer and the PDF use.
inline QImage renderPage(const print::Page& page, QSize printerPixels, int dpi) {
    const double scale = dpi / print::PrinterPixelsPerInch;
    QImage image(qRound(printerPixels.width() * scale), qRound(printerPixels.height() * scale),
                 QImage::Format_RGB32);
    const int dotsPerMeter = qRound(dpi / 0.0254);
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
    image.fill(Qt::white);
    QPainter painter(&image);
    print::paintPage(painter, page);
    return image;
}

// Whether every pixel of the rectangle is white, or whether any is dark.
inline bool allWhite(const QImage& image, const QRect& rect) {
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        for (int x = rect.left(); x <= rect.right(); ++x) {
            if (image.pixel(x, y) != qRgb(255, 255, 255)) return false;
        }
    }
    return true;
}

inline bool anyDark(const QImage& image, const QRect& rect) {
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        for (int x = rect.left(); x <= rect.right(); ++x) {
            if (qGray(image.pixel(x, y)) < 128) return true;
        }
    }
    return false;
}

// A drawing that is black all over its size.
inline drawings::Drawing blackDrawing(QSize size) {
    return {QStringLiteral("black"), size, [size](QPainter& painter) {
                painter.fillRect(QRectF(QPointF(-0.5, -0.5), size), Qt::black);
            }};
}

// A drawing of one upright and one level thin line through pixel column `column` and
// pixel row `row`, each running far beyond the drawing's edges.
inline drawings::Drawing crossDrawing(QSize size, int column, int row) {
    return {QStringLiteral("cross"), size, [column, row](QPainter& painter) {
                painter.drawLine(QPointF(column, -100), QPointF(column, 100));
                painter.drawLine(QPointF(-100, row), QPointF(100, row));
            }};
}
