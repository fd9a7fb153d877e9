/*
 * Encodes a small grey ramp as a JPEG and reads it back through Qt, to show that the bytes form a
 * grey picture of the same size and nearly the same levels.
 */
#include <gtest/gtest.h>

#include <QImage>

#include "drawassets/JpegWriter.h"

namespace {

QImage greyRamp(int width, int height) {
    QImage image(width, height, QImage::Format_Grayscale8);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            image.scanLine(y)[x] = static_cast<uchar>((x * 255) / width);
    }
    return image;
}

}  // namespace

TEST(JpegWriter, AGreyPictureIsWrittenAsAGreyJpegThatReadsBackClose) {
    const QImage ramp = greyRamp(37, 11);  // odd sizes: the lines are padded in a QImage
    QImage decoded;
    ASSERT_TRUE(decoded.loadFromData(drawings::encodeGreyJpeg(ramp), "JPEG"));
    ASSERT_EQ(decoded.size(), ramp.size());
    EXPECT_TRUE(decoded.isGrayscale());
    // Qt may load the picture in another format; after this each pixel is one byte, so
    // scanLine(5)[x] is the level at x.
    decoded = decoded.convertToFormat(QImage::Format_Grayscale8);
    for (int x = 0; x < ramp.width(); ++x) {
        EXPECT_NEAR(decoded.scanLine(5)[x], ramp.scanLine(5)[x], 6) << "x " << x;
    }
}
