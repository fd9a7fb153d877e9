// The text of a dimension kept clear of the dimension's own lines.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "drafting/Dimensions.h"
#include "drafting/Lettering.h"

namespace {

constexpr int LineY = 30;

// A dimension as short as its label, as on a collar of the hob, black on white.
QImage shortDimension(const QString& markup, drafting::DimensionText text) {
    QImage image(60, 40, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setFont(drafting::letteringFont());
    drafting::linearDimension(painter, {20, LineY}, {38, LineY}, 0, markup, text);
    return image;
}

bool blankRow(const QImage& image, int y) {
    for (int x = 0; x < image.width(); ++x) {
        if (qGray(image.pixel(x, y)) < 255) return false;
    }
    return true;
}

// Going up from the dimension line past its arrowheads, a white row comes before the
// text: the letters standing over the arrowheads do not run into them.
TEST(DimensionText, TextOverTheArrowheadsStandsClearOfThem) {
    const QImage image = shortDimension(QStringLiteral("L_{б}"), {.overArrowheads = true});
    int y = LineY;
    while (y > 0 && !blankRow(image, y)) --y;
    ASSERT_GT(y, 0);
    EXPECT_GE(LineY - y, drafting::ArrowHalfWidth + 1);  // past the arrowheads' edges
    bool textAbove = false;
    for (int above = 0; above < y; ++above) textAbove |= !blankRow(image, above);
    EXPECT_TRUE(textAbove);
}

}  // namespace
