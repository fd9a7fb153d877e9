// The hob in two views for the main dimensions window: the side view with the threaded
// body between two collars, and the end view cut through the teeth.
#include <QCoreApplication>
#include <QPainterPath>
#include <cmath>

#include "drafting/Drafting.h"
#include "drawings/Drawing.h"

namespace drawings {

namespace {

using namespace drafting;

const double Tan20 = std::tan(20 * M_PI / 180);

// Side view: the hob axis and the radii of the outline.
constexpr double AxisY = 112;
constexpr double OuterRadius = 70;
constexpr double RootRadius = 54;
constexpr double PitchRadius = 62;
constexpr double CollarRadius = 36;
constexpr double BoreRadius = 20;
constexpr double KeywayDepth = 5;
constexpr double LeftFace = 48;
constexpr double CollarLength = 18;
constexpr double RightFace = 268;
constexpr double ThreadStart = LeftFace + CollarLength;
constexpr double ThreadEnd = RightFace - CollarLength;
constexpr double ThreadPitch = 22;
constexpr double TipHalfWidth = 2.6;
// The turns of the thread cross the body this far along the axis from top to bottom; the
// lead angle is drawn steeper than life so that it can be read.
constexpr double TurnSlant = 1.5 * ThreadPitch;
constexpr double TopToothCentres[] = {81, 103, 125, 147, 169, 191, 213, 235};
constexpr int MarkedTurn = 3;  // the turn that carries the lead angle

double topY(double radius) {
    return AxisY - radius;
}
double bottomY(double radius) {
    return AxisY + radius;
}

// One edge of the threaded part's silhouette: teeth standing out from the root line,
// `outward` -1 for the top edge and +1 for the bottom one.
QPainterPath threadEdge(double outward, double shift) {
    const double flank = (OuterRadius - RootRadius) * Tan20;
    const double rootY = AxisY + outward * RootRadius;
    const double tipY = AxisY + outward * OuterRadius;
    QPainterPath edge(QPointF(ThreadStart, rootY));
    for (double centre : TopToothCentres) {
        const double c = centre + shift;
        if (c + TipHalfWidth + flank > ThreadEnd - 2) continue;
        edge.lineTo(c - TipHalfWidth - flank, rootY);
        edge.lineTo(c - TipHalfWidth, tipY);
        edge.lineTo(c + TipHalfWidth, tipY);
        edge.lineTo(c + TipHalfWidth + flank, rootY);
    }
    edge.lineTo(ThreadEnd, rootY);
    return edge;
}

void drawCollar(QPainter& p, double from, double to) {
    p.setPen(thickPen());
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(QPointF(from, topY(CollarRadius)), QPointF(to, bottomY(CollarRadius))));
}

void drawSideView(QPainter& p) {
    // Hidden bore with its keyway.
    p.setPen(dashedPen());
    for (double y : {topY(BoreRadius), bottomY(BoreRadius), topY(BoreRadius + KeywayDepth)}) {
        p.drawLine(QPointF(LeftFace + 1, y), QPointF(RightFace - 1, y));
    }

    drawCollar(p, LeftFace, ThreadStart);
    drawCollar(p, ThreadEnd, RightFace);
    QPainterPath threaded = threadEdge(-1, 0);
    threaded.connectPath(threadEdge(+1, ThreadPitch / 2).toReversed());
    threaded.closeSubpath();
    p.setPen(thickPen());
    p.drawPath(threaded);

    // The turns of the thread across the body, from a tip above to a tip below.
    p.save();
    p.setClipPath(threaded);
    p.setPen(thinPen());
    for (double centre = TopToothCentres[0] - 2 * ThreadPitch; centre <= ThreadEnd;
         centre += ThreadPitch) {
        p.drawLine(QPointF(centre, topY(OuterRadius) + 1),
                   QPointF(centre + TurnSlant, bottomY(OuterRadius) - 1));
    }
    p.restore();

    // The hob axis and the pitch lines of the mean diameter.
    p.setPen(dashDotPen());
    p.drawLine(QPointF(LeftFace - 10, AxisY), QPointF(RightFace + 8, AxisY));
    for (double y : {topY(PitchRadius), bottomY(PitchRadius)}) {
        p.drawLine(QPointF(ThreadStart - 4, y), QPointF(ThreadEnd + 4, y));
    }

    p.setFont(letteringFont());
    // Diameters: the collar on the left, the mean and outer diameters on the right.
    linearDimension(p, {LeftFace, bottomY(CollarRadius)}, {LeftFace, topY(CollarRadius)}, 12,
                    QStringLiteral("⌀d_{1}"));
    projectedDimension(p, {ThreadEnd + 4, topY(PitchRadius)}, {ThreadEnd + 4, bottomY(PitchRadius)},
                       90, {292, AxisY}, QStringLiteral("⌀D_{mo}"), {.at = 0.3, .opposite = true});
    const double lastTop = TopToothCentres[7] + TipHalfWidth;
    const double lastBottom = TopToothCentres[6] + ThreadPitch / 2 + TipHalfWidth;
    projectedDimension(p, {lastTop, topY(OuterRadius)}, {lastBottom, bottomY(OuterRadius)}, 90,
                       {312, AxisY}, QStringLiteral("⌀D_{ao}"), {.at = 0.3, .opposite = true});

    // Lengths: each collar above, the whole hob below. The collar's label is as wide as
    // its dimension, and its б's bowl stands over an arrowhead.
    for (double from : {LeftFace, ThreadEnd}) {
        linearDimension(p, {from, topY(CollarRadius)}, {from + CollarLength, topY(CollarRadius)},
                        55, QCoreApplication::translate("Drawings", "L_{б}"),
                        {.overArrowheads = true});
    }
    linearDimension(p, {LeftFace, bottomY(CollarRadius)}, {RightFace, bottomY(CollarRadius)}, -57,
                    QStringLiteral("L"));

    // The lead angle between a turn and the plane square to the axis.
    const QPointF vertex(TopToothCentres[MarkedTurn], topY(OuterRadius));
    const double lead = std::atan2(TurnSlant, 2 * OuterRadius) * 180 / M_PI;
    p.setPen(thinPen());
    p.drawLine(vertex, vertex - QPointF(0, 30));
    p.drawLine(vertex, polar(vertex, 30, 90 + lead));
    angleDimension(p, vertex, 26, 90, 90 + lead, QStringLiteral("γ_{mo}"),
                   vertex + QPointF(20, -12), Qt::AlignLeft | Qt::AlignVCenter);
}

// End view: the body cut square to the axis, gashed into teeth with relieved backs.
const QPointF Centre(414, 112);
constexpr double TipRadius = 68;
constexpr double FluteBottomRadius = 46;
constexpr double Relief = 9;           // drawn deeper than life
constexpr double FluteRounding = 3.5;  // the round at the bottom of a flute
constexpr double EndBoreRadius = 20;
constexpr double KeywayHalfWidth = 4;
constexpr double EndKeywayDepth = 5;
constexpr int Teeth = 10;
constexpr double ToothStep = 360.0 / Teeth;
constexpr double Land = 20;               // degrees of a tooth's relieved back
constexpr double FirstRake = 104;         // the rake face of the top tooth
constexpr double DimensionedFlute = 104;  // the rake face beside the flute depth, at the top
constexpr double RelievedTooth = 68;      // the rake face of the tooth whose relief is shown
constexpr double CountedTooth = -40;      // the rake face of the tooth the number of teeth marks

// Radial and tangential directions at an angle.
QPointF radial(double angle) {
    return direction(angle);
}
QPointF tangential(double angle) {
    return direction(angle + 90);
}

// The outline of the teeth, going clockwise: from each rake face the relieved back
// falls by the relief to the flute, which rounds at its bottom into the next rake face.
QPainterPath teethOutline() {
    QPainterPath outline;
    outline.moveTo(polar(Centre, TipRadius, FirstRake));
    for (int i = 0; i < Teeth; ++i) {
        const double rake = FirstRake - i * ToothStep;
        for (int step = 1; step <= 10; ++step) {
            const double t = step / 10.0;
            outline.lineTo(polar(Centre, TipRadius - Relief * t, rake - Land * t));
        }
        const double nextRake = rake - ToothStep;
        const QPointF u = radial(nextRake);
        const QPointF t = tangential(nextRake);
        const QPointF bottom = Centre + u * FluteBottomRadius + t * FluteRounding;
        const QPointF foot = Centre + u * (FluteBottomRadius + FluteRounding);
        const QPointF backEnd = polar(Centre, TipRadius - Relief, rake - Land);
        outline.cubicTo(backEnd - radial(rake - Land) * 8, bottom + t * (FluteRounding * 2),
                        bottom);
        const double k = 0.5523 * FluteRounding;
        outline.cubicTo(bottom - t * k, foot - u * k, foot);
        outline.lineTo(polar(Centre, TipRadius, nextRake));
    }
    outline.closeSubpath();
    return outline;
}

void drawEndView(QPainter& p) {
    const QPainterPath teeth = teethOutline();
    const QPainterPath bore =
        boreWithKeyway(Centre, EndBoreRadius, KeywayHalfWidth, EndKeywayDepth, KeywaySide::Up);
    hatch(p, teeth.subtracted(bore));
    p.setPen(thickPen());
    p.setBrush(Qt::NoBrush);
    p.drawPath(teeth);
    p.drawPath(bore);
    centreLines(p, Centre, TipRadius, 7);

    p.setFont(letteringFont());
    // The relief at the upper right, clear of the centre lines: the tip circle carried
    // on over the tooth's back to where it ends, the relief between them with its
    // arrows outside, and K at the outer one.
    const double backEnd = RelievedTooth - Land;
    const QRectF circle(Centre - QPointF(TipRadius, TipRadius),
                        QSizeF(2 * TipRadius, 2 * TipRadius));
    QPainterPath tipCircle;
    tipCircle.arcMoveTo(circle, RelievedTooth);
    tipCircle.arcTo(circle, RelievedTooth, -Land - 6);
    p.setPen(thinPen());
    p.drawPath(tipCircle);
    const QLineF relief = dimensionLine(p, polar(Centre, TipRadius - Relief, backEnd),
                                        polar(Centre, TipRadius, backEnd), Arrows::Outside);
    drawLabel(p, relief.p2() + QPointF(1, -1), QStringLiteral("K"),
              Qt::AlignLeft | Qt::AlignBottom);

    // The flute depth at the top, from the tip circle to the bottom of the flute beside
    // a rake face; its text on a shelf beyond the tip circle, off the dimension line.
    QPainterPath mouth;
    mouth.arcMoveTo(circle, DimensionedFlute - 2);
    mouth.arcTo(circle, DimensionedFlute - 2, Land - 2);
    p.setPen(thinPen());
    p.drawPath(mouth);
    const QPointF beside = tangential(DimensionedFlute) * FluteRounding;
    const QPointF tipEnd = Centre + radial(DimensionedFlute) * TipRadius + beside;
    linearDimension(p, Centre + radial(DimensionedFlute) * FluteBottomRadius + beside, tipEnd, 0,
                    QString());
    leader(p, tipEnd, Centre + radial(DimensionedFlute) * (TipRadius + 14) + beside,
           QCoreApplication::translate("Drawings", "H_{к}"), LeaderEnd::None);

    // The number of teeth: the leader's dot in the middle of a tooth of the lower right,
    // well inside its relieved back and between two lines of the hatching.
    leader(p, polar(Centre, TipRadius - Relief - 2, CountedTooth - Land / 2), QPointF(476, 192),
           QStringLiteral("Z_{o}"), LeaderEnd::Dot);

    // The bore.
    diameterDimension(p, Centre, EndBoreRadius, 200, 56, QStringLiteral("⌀d_{o}"));
}

void drawHob(QPainter& p) {
    drawSideView(p);
    drawEndView(p);
}

}  // namespace

std::vector<Drawing> hobDrawings() {
    return {{HobDrawing, {500, 220}, drawHob}};
}

}  // namespace drawings
