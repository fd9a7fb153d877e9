#pragma once

#include <QImage>
#include <QString>

#include "drawings/Drawing.h"

// The reference render of a drawing as assets/drawings keeps it, read as 8-bit grey.
inline QImage referenceRender(const drawings::Drawing& drawing) {
    return QImage(QStringLiteral(REFERENCE_RENDERS "/") + drawings::screenFileName(drawing))
        .convertToFormat(QImage::Format_Grayscale8);
}

// The largest difference of two grey pictures of one size, pixel by pixel, in grey levels;
// 256 when their sizes differ.
inline int largestDifference(const QImage& a, const QImage& b) {
    if (a.size() != b.size()) return 256;
    int largest = 0;
    for (int y = 0; y < a.height(); ++y) {
        const uchar* lineA = a.constScanLine(y);
        const uchar* lineB = b.constScanLine(y);
        for (int x = 0; x < a.width(); ++x) largest = qMax(largest, std::abs(lineA[x] - lineB[x]));
    }
    return largest;
}

// The drawing as a picture control shows it, grabbed from its window, in grey.
inline QImage greyGrab(const QImage& grabbed) {
    return grabbed.convertToFormat(QImage::Format_Grayscale8);
}
