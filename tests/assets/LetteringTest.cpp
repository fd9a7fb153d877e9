// The lettering of the drawings, looked at where it is small.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "drafting/Lettering.h"
#include "support/InkShapes.h"

namespace {

// A label drawn at the drawings' size, black on white.
QImage lettered(const QString& markup) {
    QImage image(60, 30, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setFont(drafting::letteringFont());
    drafting::drawLabel(painter, {30, 15}, markup);
    return image;
}

bool dark(const QImage& image, int x, int y) {
    return qGray(image.pixel(x, y)) < 128;
}

// How much of the ink's width the topmost row of dark pixels covers, in the columns
// from `left` on.
double topRowShare(const QImage& image, int left) {
    int top = -1;
    int inkLeft = image.width();
    int inkRight = -1;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = left; x < image.width(); ++x) {
            if (!dark(image, x, y)) continue;
            if (top < 0) top = y;
            inkLeft = std::min(inkLeft, x);
            inkRight = std::max(inkRight, x);
        }
    }
    if (top < 0) return 0;
    int row = 0;
    for (int x = inkLeft; x <= inkRight; ++x) row += dark(image, x, top);
    return double(row) / (inkRight - inkLeft + 1);
}

// A subscript б in the faces has the round shoulder of a 6 at this size; the drawings'
// б carries a flat flag across its whole width, and a 6 does not.
TEST(Lettering, ASubscriptBeHasAFlatFlagThatASixLacks) {
    const QImage be = lettered(QStringLiteral("L_{б}"));
    const QImage six = lettered(QStringLiteral("L_{6}"));
    // Right of the L, whose top is a single stem.
    const int subscript = 30;
    EXPECT_GE(topRowShare(be, subscript), 0.7);
    EXPECT_LT(topRowShare(six, subscript), 0.7);
}

// The faces' subscript γ is a y with a shorter tail: "f_{γ}" of the rake face's frame read as
// parameter 2's "f_{y}". The drawings' γ has the loop below its arms that no y has. Compared
// right of the f, the two subscripts set in the face are alike to the pixel.
TEST(Lettering, ASubscriptGammaIsNoY) {
    const int subscript = 33;  // right of the f
    const auto letter = [&](const char* markup) {
        const QImage image = lettered(QString::fromUtf8(markup));
        return image.copy(subscript, 0, image.width() - subscript, image.height());
    };
    EXPECT_GT(shapeDifference(letter("f_{γ}"), letter("f_{y}")), 0.15);
}

TEST(Lettering, TheInkBoxHoldsTheDrawnLetter) {
    const QFont font = drafting::letteringFont();
    const QRectF withBe = drafting::labelBox(font, QStringLiteral("L_{б}"));
    const QRectF alone = drafting::labelBox(font, QStringLiteral("L"));
    EXPECT_GT(withBe.width(), alone.width() + 4);
    EXPECT_GT(withBe.bottom(), alone.bottom());  // the subscript hangs below the L
}

// A label's layout is kept from one drawing to the next; a font given in points is as many
// pixels as its device's resolution makes it, so the same label on a device of twice the
// resolution stands twice as tall, whichever device drew it first.
TEST(Lettering, APointSizedLabelIsLaidOutForEachDevicesResolution) {
    const auto drawnBox = [](int dotsPerInch) {
        QImage image(400, 200, QImage::Format_RGB32);
        image.setDotsPerMeterX(qRound(dotsPerInch / 0.0254));
        image.setDotsPerMeterY(qRound(dotsPerInch / 0.0254));
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setFont(QFont(drafting::LetteringFace, 10));
        return drafting::drawLabel(painter, {200, 100}, QStringLiteral("H_{o}"));
    };
    for (const bool lowFirst : {true, false}) {
        const QRectF low = lowFirst ? drawnBox(96) : QRectF();
        const QRectF high = drawnBox(192);
        const QRectF lowAfter = lowFirst ? low : drawnBox(96);
        EXPECT_NEAR(high.height() / lowAfter.height(), 2.0, 0.25) << "low first: " << lowFirst;
        EXPECT_NEAR(high.width() / lowAfter.width(), 2.0, 0.25) << "low first: " << lowFirst;
    }
}

}  // namespace
