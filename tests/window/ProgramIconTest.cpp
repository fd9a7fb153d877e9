#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QPixmap>

#include "window/ProgramIcon.h"

namespace {

// Each size of the icon theme is there, drawn at that size rather than scaled from another.
TEST(ProgramIcon, HasABitmapOfEverySizeUpTo256Pixels) {
    const QIcon icon = programIcon();
    const QList<QSize> sizes = icon.availableSizes();
    for (const int size : {16, 24, 32, 48, 64, 128, 256}) {
        EXPECT_TRUE(sizes.contains(QSize(size, size))) << size;
        EXPECT_EQ(icon.pixmap(QSize(size, size), 1.0).size(), QSize(size, size)) << size;
    }
}

// At 16 and 24 pixels the mark reads when its pixels are sharp and far apart in lightness:
// nearly every pixel fully opaque or fully clear, and both a dark outline and a light body
// of some size. A drawing scaled down to these sizes is a soft smudge of middle greys.
TEST(ProgramIcon, ReadsAt16And24PixelsSharpAndDarkOnLight) {
    for (const int size : {16, 24}) {
        const QImage image = programIcon()
                                 .pixmap(QSize(size, size), 1.0)
                                 .toImage()
                                 .convertToFormat(QImage::Format_ARGB32);
        int sharp = 0, dark = 0, light = 0, opaque = 0;
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x) {
                const QColor colour = image.pixelColor(x, y);
                if (colour.alpha() == 0 || colour.alpha() == 255) ++sharp;
                if (colour.alpha() < 255) continue;
                ++opaque;
                if (colour.lightness() < 70) ++dark;
                if (colour.lightness() > 200) ++light;
            }
        }
        const int pixels = size * size;
        EXPECT_GE(sharp, pixels * 95 / 100) << size;
        EXPECT_GE(opaque, pixels / 2) << size;
        EXPECT_GE(dark, opaque / 4) << size;
        EXPECT_GE(light, opaque / 5) << size;
    }
}

}  // namespace
