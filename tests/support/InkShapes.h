#pragma once

#include <QImage>
#include <QRect>
#include <cmath>

// How alike two letters look: each cut to the box of its ink and brought to one size, the
// mean difference of their greys (0 the same shape, 1 black where the other is white).

inline QRect inkBox(const QImage& image, int darkerThan = 160) {
    QRect box;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qGray(image.pixel(x, y)) < darkerThan) box |= QRect(x, y, 1, 1);
        }
    }
    return box;
}

inline double shapeDifference(const QImage& a, const QImage& b) {
    const QSize common(24, 32);
    const auto shape = [&](const QImage& image) {
        return image.copy(inkBox(image))
            .scaled(common, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
            .convertToFormat(QImage::Format_Grayscale8);
    };
    const QImage one = shape(a);
    const QImage other = shape(b);
    double sum = 0;
    for (int y = 0; y < common.height(); ++y) {
        for (int x = 0; x < common.width(); ++x) {
            sum += std::abs(qGray(one.pixel(x, y)) - qGray(other.pixel(x, y)));
        }
    }
    return sum / (255.0 * common.width() * common.height());
}
