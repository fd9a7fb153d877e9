// The rake face of a tooth, parameter 5: the end view of the bore and of one tooth with
// the frame of the rake face's profile, and the curve the rake face traces against the
// axial plane over the working height.
#include <QCoreApplication>
#include <QPainterPath>
#include <cmath>

#include "drafting/Drafting.h"
#include "drawings/TolerancePictures.h"

namespace drawings {

namespace {

using namespace drafting;

// The end view: the rake face stands upright on the centre line, the tooth behind it to
// the left, the flute in front of it to the right.
const QPointF Centre(72, 83);
constexpr double BodyRadius = 31;  // the bottom of the flutes
constexpr double TipRadius = 64;
constexpr double WorkingHeight = 20;  // h0, down the rake face from the tip
constexpr double BoreRadius = 10;
constexpr double KeywayHalfWidth = 3;
constexpr double KeywayDepth = 3;
constexpr double RakeAngle = 90;
constexpr double LandEnd = 97;    // where the relieved back leaves the tip circle
constexpr double FluteEnd = 140;  // where the back has fallen to the body

QRectF circle(double radius) {
    return {Centre - QPointF(radius, radius), QSizeF(2 * radius, 2 * radius)};
}

QPainterPath toothAndBody() {
    QPainterPath path;
    path.arcMoveTo(circle(BodyRadius), FluteEnd);
    path.arcTo(circle(BodyRadius), FluteEnd, 360 - (FluteEnd - RakeAngle));
    path.lineTo(polar(Centre, TipRadius, RakeAngle));
    path.arcTo(circle(TipRadius), RakeAngle, LandEnd - RakeAngle);
    // The relieved back leaves the tip circle nearly along it and falls into the flute.
    const QPointF landEnd = polar(Centre, TipRadius, LandEnd);
    const QPointF fluteFoot = polar(Centre, BodyRadius, FluteEnd);
    path.cubicTo(landEnd + direction(LandEnd + 90) * 16 - direction(LandEnd) * 3,
                 fluteFoot + direction(FluteEnd) * 16, fluteFoot);
    path.closeSubpath();
    return path;
}

void thinArc(QPainter& p, double radius, double from, double to) {
    QPainterPath arc;
    arc.arcMoveTo(circle(radius), from);
    arc.arcTo(circle(radius), from, to - from);
    p.setPen(thinPen());
    p.setBrush(Qt::NoBrush);
    p.drawPath(arc);
}

void drawToothEndView(QPainter& p) {
    p.setPen(thickPen(SmallThickWidth));
    p.setBrush(Qt::NoBrush);
    p.drawPath(toothAndBody());
    p.drawPath(boreWithKeyway(Centre, BoreRadius, KeywayHalfWidth, KeywayDepth, KeywaySide::Down));
    centreLines(p, Centre, BoreRadius, 5);

    // The working height h0 between the tip circle and the circle h0 below it, carried
    // over the tooth to the left.
    constexpr double marked = 152;
    const double bottomRadius = TipRadius - WorkingHeight;
    thinArc(p, TipRadius, LandEnd, marked + 4);
    thinArc(p, bottomRadius, RakeAngle, marked + 4);
    const QLineF height =
        dimensionLine(p, polar(Centre, bottomRadius, marked), polar(Centre, TipRadius, marked));
    drawLabel(p, height.center() + direction(marked + 90) * 5, QStringLiteral("h_{0}"),
              Qt::AlignRight | Qt::AlignTop);

    // The profile of the rake face over h0, on the bore A and the rake face Б.
    const QRectF frame = profileFrame(
        p, {104, 3}, {QStringLiteral("f_{γ}"), QStringLiteral("A"),
            QCoreApplication::translate("Drawings", "Б")});
    const double rakeX = Centre.x();
    frameLeader(p, {{frame.left() + 8, frame.bottom()}, {rakeX, Centre.y() - TipRadius + 10}});
    datumMark(p, {rakeX, Centre.y() - bottomRadius + 6}, {1, 0}, QCoreApplication::translate("Drawings", "Б"), 10);
    constexpr double boreDatum = -15;
    datumMark(p, polar(Centre, BoreRadius, boreDatum), direction(boreDatum), QStringLiteral("A"),
              22);
}

// The rake face traced against the axial plane: readings across, the height down.
constexpr double PlaneX = 96;
constexpr double CurveTop = 31;  // room above for f_γ, whose loop hangs below its line
constexpr double CurveBottom = 100;

double traced(double t) {  // t from the tip (0) to h0 down (1), px off the plane
    return 7 + 15 * std::sin(M_PI * t) + 3 * std::sin(3 * M_PI * t + 0.6);
}

void drawRakeFaceCurve(QPainter& p) {
    p.setPen(dashDotPen());
    p.drawLine(QPointF(PlaneX, CurveTop - 12), QPointF(PlaneX, CurveBottom + 12));

    QPolygonF curve;
    double nearest = traced(0);
    double farthest = traced(0);
    constexpr int steps = 40;
    for (int i = 0; i <= steps; ++i) {
        const double t = double(i) / steps;
        const double off = traced(t);
        nearest = std::min(nearest, off);
        farthest = std::max(farthest, off);
        curve << QPointF(PlaneX + off, CurveTop + (CurveBottom - CurveTop) * t);
    }
    p.setPen(thickPen(SmallThickWidth));
    p.drawPolyline(curve);

    // The two lines parallel to the plane that hold the curve, f_γ apart.
    p.setPen(thinPen());
    for (double off : {nearest, farthest}) {
        p.drawLine(QPointF(PlaneX + off, CurveTop), QPointF(PlaneX + off, CurveBottom));
    }
    linearDimension(p, {PlaneX + nearest, CurveTop}, {PlaneX + farthest, CurveTop}, 12,
                    QStringLiteral("f_{γ}"), {.overArrowheads = true});

    // The working height over which the curve is taken.
    for (double y : {CurveTop, CurveBottom}) {
        p.drawLine(QPointF(PlaneX - 34, y), QPointF(PlaneX + farthest + 8, y));
    }
    const double heightX = PlaneX - 30;
    dimensionLine(p, {heightX, CurveBottom}, {heightX, CurveTop});
    drawLabel(p, {heightX - ArrowHalfWidth - 3, (CurveTop + CurveBottom) / 2},
              QStringLiteral("h_{0}"), Qt::AlignRight | Qt::AlignVCenter);
}

}  // namespace

std::vector<Drawing> rakeFacePictures() {
    return {tolerancePicture(QStringLiteral("Image4"), drawToothEndView),
            tolerancePicture(QStringLiteral("Image5"), drawRakeFaceCurve)};
}

}  // namespace drawings
