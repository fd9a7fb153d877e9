#pragma once

#include <QImage>
#include <QPainter>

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

// A 1-bit bitmap of black and white squares of one pixel, with the colour table an
// image converted from colour gets ({white, black}).
inline QImage checkerBitmap(QSize size) {
    QImage colour(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            colour.setPixel(x, y, (x + y) % 2 ? qRgb(255, 255, 255) : qRgb(0, 0, 0));
        }
    }
    return colour.convertToFormat(QImage::Format_Mono);
}

inline bool checkerIsBlack(int x, int y) {
    return (x + y) % 2 == 0;
}

inline QImage blackBitmap(QSize size) {
    QImage bitmap(size, QImage::Format_Mono);
    bitmap.fill(0);  // index 0 of a new 1-bit image is black
    return bitmap;
}
