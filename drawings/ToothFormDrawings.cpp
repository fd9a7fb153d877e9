// The flute direction, the tooth profile and the tooth thickness, parameters 8 to 10:
// the flute developed into a rectangle, the profile traced by a measuring tip, and the
// tooth with its thickness on the pitch line.
#include <QPainterPath>
#include <cmath>

#include "drafting/Drafting.h"
#include "drawings/TolerancePictures.h"

namespace drawings {

namespace {

using namespace drafting;

const double Tan20 = std::tan(20 * M_PI / 180);

// The flute developed: the hob's length across, one turn of the mean circle up. The
// flute leaves the left end at one point; its direction may stray by fx either way over
// the length of 100.
void drawDevelopedFlute(QPainter& p) {
    const QRectF surface(QPointF(50, 12), QPointF(160, 88));
    const QPointF start(surface.left(), 62);
    const QPointF nominal(surface.right(), 44);
    constexpr double deviation = 13;
    const QPointF above = nominal - QPointF(0, deviation);
    const QPointF below = nominal + QPointF(0, deviation);

    p.setPen(thickPen(SmallThickWidth));
    p.setBrush(Qt::NoBrush);
    p.drawRect(surface);
    p.drawLine(start, nominal);
    p.setPen(dashedPen());
    p.drawLine(start, above);
    p.drawLine(start, below);

    // The two deviations at the far end, one each side of the nominal flute.
    constexpr double offset = 10;
    linearDimension(p, nominal, above, -offset, {});
    linearDimension(p, below, nominal, -offset, {});
    const double textX = surface.right() + offset + ArrowHalfWidth + 3;
    for (double y : {nominal.y() - deviation / 2, nominal.y() + deviation / 2}) {
        drawLabel(p, {textX, y}, QStringLiteral("f_{x}"), Qt::AlignLeft | Qt::AlignVCenter);
    }

    linearDimension(p, surface.bottomLeft(), surface.bottomRight(), -9, QStringLiteral("100"),
                    {.opposite = true});
    linearDimension(p, surface.bottomLeft(), surface.topLeft(), 9, {});
    drawLabel(p, {surface.left() - 9 - ArrowHalfWidth - 3, surface.center().y()},
              QStringLiteral("πD_{m0}"), Qt::AlignRight | Qt::AlignVCenter);
}

// A tooth standing on the body: its tip's half width, height and flank angle of 20°.
struct ToothShape {
    double centreX;
    double tipY;
    double rootY;
    double tipHalfWidth;

    double flankX(double y, double side) const {  // side -1 left, +1 right
        return centreX + side * (tipHalfWidth + (y - tipY) * Tan20);
    }
    QPointF flank(double y, double side) const { return {flankX(y, side), y}; }
};

// The tooth with a measuring tip on its right flank; beside it the profile the tip
// traced, between the two limit lines ff0 apart.
void drawTracedProfile(QPainter& p) {
    const ToothShape tooth{44, 34, 96, 7};
    constexpr double left = 8;
    constexpr double right = 84;
    constexpr double bottom = 109;
    QPainterPath section(QPointF(left, tooth.rootY));
    section.lineTo(tooth.flank(tooth.rootY, -1));
    section.lineTo(tooth.flank(tooth.tipY, -1));
    section.lineTo(tooth.flank(tooth.tipY, 1));
    section.lineTo(tooth.flank(tooth.rootY, 1));
    section.lineTo(right, tooth.rootY);
    section.lineTo(right, bottom);
    section.lineTo(left, bottom);
    section.closeSubpath();
    hatch(p, section);
    p.setPen(thickPen(SmallThickWidth));
    p.setBrush(Qt::NoBrush);
    QPainterPath outline(QPointF(left, tooth.rootY));
    for (int i = 1; i <= 5; ++i) outline.lineTo(section.elementAt(i));
    p.drawPath(outline);
    p.setPen(thinPen());
    p.drawLine(QPointF(left, tooth.rootY), QPointF(left, bottom));
    p.drawLine(QPointF(right, tooth.rootY), QPointF(right, bottom));
    breakLine(p, {left, bottom}, {right, bottom});

    // The tip square to the flank.
    const QPointF contact = tooth.flank(66, 1);
    measuringTip(p, contact, 20, 34);

    // The limit lines run parallel to the flank, hatched on their outer sides.
    constexpr double spread = 13;  // across the lines
    const double shift = spread / std::cos(20 * M_PI / 180);
    const double top = 12;
    const double foot = 94;
    auto limit = [&](double x0, double y) { return QPointF(x0 + (y - top) * Tan20, y); };
    const double inner = 122;
    const double outer = inner + shift;
    constexpr double band = 4;
    for (double x0 : {inner, outer}) {
        const double away = x0 == inner ? -band : band;
        QPainterPath strip(limit(x0, top));
        strip.lineTo(limit(x0, foot));
        strip.lineTo(limit(x0 + away, foot));
        strip.lineTo(limit(x0 + away, top));
        strip.closeSubpath();
        hatch(p, strip, 45, 3.5);
        p.setPen(thinPen());
        p.drawLine(limit(x0, top), limit(x0, foot + 8));
    }
    QPolygonF traced;
    for (double y = top + 4; y <= foot - 4; y += 1.5) {
        const double t = (y - top) / (foot - top);
        const double wave = 0.5 + 0.27 * std::sin(2.6 * M_PI * t + 0.4) + 0.05 * std::sin(9 * t);
        traced << limit(inner + shift * wave, y);
    }
    p.setPen(thickPen(SmallThickWidth));
    p.drawPolyline(traced);

    const QPointF across(std::cos(20 * M_PI / 180), -std::sin(20 * M_PI / 180));
    const QPointF from = limit(inner, foot + 5);
    linearDimension(p, from, from + across * spread, 0, QStringLiteral("f_{f0}"), {.at = 1.4});
}

// The tooth with its thickness S0 on the pitch line, ha0 below the tip, and the tooth
// thinned by Ts0 at its right flank, dashed.
void drawToothThickness(QPainter& p) {
    const ToothShape tooth{96, 34, 98, 10};
    constexpr double addendum = 24;
    const double pitchY = tooth.tipY + addendum;
    constexpr double thinning = 7;

    p.setPen(thickPen(SmallThickWidth));
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(QPolygonF({QPointF(30, tooth.rootY), tooth.flank(tooth.rootY, -1),
                              tooth.flank(tooth.tipY, -1), tooth.flank(tooth.tipY, 1),
                              tooth.flank(tooth.rootY, 1), QPointF(170, tooth.rootY)}));
    p.setPen(dashedPen());
    const QPointF shift(thinning, 0);
    p.drawLine(tooth.flank(tooth.tipY, 1) - shift, tooth.flank(tooth.rootY, 1) - shift);
    p.setPen(dashDotPen());
    p.drawLine(QPointF(44, pitchY), QPointF(156, pitchY));

    const QPointF leftPitch = tooth.flank(pitchY, -1);
    const QPointF rightPitch = tooth.flank(pitchY, 1);
    projectedDimension(p, leftPitch, rightPitch, 0, {0, tooth.tipY - 12}, QStringLiteral("S_{0}"));

    const QPointF tipCorner = tooth.flank(tooth.tipY, -1);
    constexpr double heightX = 56;
    extensionLine(p, tipCorner - QPointF(2, 0), {heightX, tooth.tipY});
    dimensionLine(p, {heightX, pitchY}, {heightX, tooth.tipY});
    drawLabel(p, {heightX - ArrowHalfWidth - 3, (tooth.tipY + pitchY) / 2},
              QStringLiteral("h_{a0}"), Qt::AlignRight | Qt::AlignVCenter);

    const double y = pitchY + 20;
    linearDimension(p, tooth.flank(y, 1) - shift, tooth.flank(y, 1), 0, QStringLiteral("T_{s0}"),
                    {.at = 1.6});
}

}  // namespace

std::vector<Drawing> toothFormPictures() {
    return {tolerancePicture(QStringLiteral("Image10"), drawDevelopedFlute),
            tolerancePicture(QStringLiteral("Image11"), drawTracedProfile),
            tolerancePicture(QStringLiteral("Image12"), drawToothThickness)};
}

}  // namespace drawings
