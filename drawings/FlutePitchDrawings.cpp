// The circular pitch of the flutes, parameters 6 and 7: end views of the hob with the
// teeth numbered and two measuring tips on the rake faces of neighbouring teeth, and
// the graphs of the readings over the teeth.
#include <QPainterPath>
#include <cmath>

#include "drafting/Drafting.h"
#include "drawings/TolerancePictures.h"

namespace drawings {

namespace {

using namespace drafting;

// The teeth as the end view shows them: each rake face radial with the tooth behind it
// (at greater angles); the back, relieved from the cutting edge at the tip, falls by
// `relief` over `backSpan` degrees, and the flute between the rake face and the next
// tooth's back is rounded at its bottom. Angles in degrees.
struct TeethRing {
    QPointF centre;
    double tipRadius;
    double fluteRadius;
    double relief;
    double pitch;
    double backSpan;

    QPointF at(double radius, double angle) const { return polar(centre, radius, angle); }

    // The back of the tooth with the rake face at `rake`, from its end (t = 0) to the
    // cutting edge (t = 1).
    QPointF back(double rake, double t) const {
        return at(tipRadius - relief * (1 - t), rake + backSpan * (1 - t));
    }

    // One tooth going clockwise: along the back to the edge, down the rake face, round
    // the bottom of the flute and up to the end of the next tooth's back.
    void addTooth(QPainterPath& path, double rake) const {
        if (path.elementCount() == 0)
            path.moveTo(back(rake, 0));
        else
            path.lineTo(back(rake, 0));
        constexpr int steps = 8;
        for (int i = 1; i <= steps; ++i) path.lineTo(back(rake, double(i) / steps));
        const double height = tipRadius - fluteRadius;
        const double rounding = height * 0.2;
        const QPointF rakeFoot = at(fluteRadius + rounding, rake);
        const QPointF bottom = at(fluteRadius, rake - rounding / fluteRadius * 180 / M_PI);
        const QPointF clockwise = direction(rake - 90);
        path.lineTo(rakeFoot);
        path.cubicTo(rakeFoot - direction(rake) * rounding * 0.55,
                     bottom - clockwise * rounding * 0.55, bottom);
        const QPointF nextBackEnd = back(rake - pitch, 0);
        path.cubicTo(bottom + clockwise * height * 0.4,
                     nextBackEnd - direction(rake - pitch + backSpan) * height * 0.45, nextBackEnd);
    }
};

// Part of the end view: three teeth numbered 4, 5 and 6 on a piece of the body broken
// off below, the tips on the rake faces of 4 and 5.
void drawNeighbourTeeth(QPainter& p) {
    const TeethRing ring{{100, 170}, 140, 112, 5, 22, 14};
    constexpr double rakes[] = {112, 90, 68};
    constexpr double rightEnd = 56;  // the break, on the back of the tooth after 6

    QPainterPath teeth;
    for (double rake : rakes) ring.addTooth(teeth, rake);
    const double nextRake = rakes[2] - ring.pitch;
    const double shown = (nextRake + ring.backSpan - rightEnd) / ring.backSpan;
    teeth.lineTo(ring.back(nextRake, shown));
    p.setPen(thickPen(SmallThickWidth));
    p.setBrush(Qt::NoBrush);
    p.drawPath(teeth);

    const QPointF leftTop = ring.back(rakes[0], 0);
    const QPointF rightTop = ring.back(nextRake, shown);
    const double bottom = 110;
    breakLine(p, leftTop, {leftTop.x(), bottom});
    breakLine(p, {leftTop.x(), bottom}, {rightTop.x(), bottom});
    breakLine(p, {rightTop.x(), bottom}, rightTop);

    for (int i = 0; i < 3; ++i) {
        drawLabel(p, ring.at(ring.fluteRadius + 4, rakes[i] + ring.backSpan / 2),
                  QString::number(i + 4));
    }
    for (int i = 0; i < 2; ++i) {
        measuringTip(p, ring.at(ring.fluteRadius + 15, rakes[i]), rakes[i] - 40);
    }
}

// The whole end view with its twelve teeth, the flutes numbered inside the body, and
// the two tips in neighbouring flutes on the right.
void drawNumberedFlutes(QPainter& p) {
    constexpr int teeth = 12;
    constexpr double pitch = 360.0 / teeth;
    const TeethRing ring{{92, 59}, 48, 38, 3, pitch, 19};
    // Tooth 1, then on clockwise; the flutes' numbers stand half way between the centre lines.
    constexpr double firstRake = 20.5;
    QPainterPath outline;
    for (int i = 0; i < teeth; ++i) ring.addTooth(outline, firstRake - i * pitch);
    outline.closeSubpath();

    constexpr double boreRadius = 11;
    QPainterPath bore;
    bore.addEllipse(ring.centre, boreRadius, boreRadius);
    QPainterPath keyway;
    keyway.addRect(QRectF(ring.centre + QPointF(-3, -boreRadius - 3),
                          ring.centre + QPointF(3, -boreRadius + 2)));
    bore = bore.united(keyway);

    p.setPen(thickPen(SmallThickWidth));
    p.setBrush(Qt::NoBrush);
    p.drawPath(outline);
    p.drawPath(bore);
    centreLines(p, ring.centre, ring.tipRadius, 5);

    // Each flute's number in the body below it, clear of the centre lines.
    const QFont lettering = p.font();
    p.setFont(letteringFont(9));
    for (int i = 0; i < teeth; ++i) {
        const double flute = firstRake - i * pitch - (pitch - ring.backSpan) / 2;
        drawLabel(p, ring.at(28, flute), QString::number(i + 1));
    }
    p.setFont(lettering);
    for (int i = 0; i < 2; ++i) {
        const double rake = firstRake - i * pitch;
        measuringTip(p, ring.at(ring.tipRadius - 5, rake), rake - 55, 40);
    }
}

// The graphs over the twelve teeth, numbered in the small figures: 13 pixels a tooth leave
// the two-figure numbers a gap a reader sees.
Graph toothGraph(double low, double high) {
    return {{16, 10, 156, 78}, 12, low, high};
}

void drawAxes(QPainter& p, const Graph& graph) {
    const QFont lettering = p.font();
    p.setFont(letteringFont(9));
    graphAxes(p, graph, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12});
    p.setFont(lettering);
}

// The pitch of each tooth: the largest step between neighbours, teeth 9 and 10.
void drawPitchGraph(QPainter& p) {
    const Graph graph = toothGraph(0, 10);
    drawAxes(p, graph);
    graphCurve(p, graph, {5, 6, 4.5, 5.5, 6.5, 5, 6, 5.5, 7, 3, 4.5, 5});
    graphSpread(p, graph, {9, 7}, {10, 3}, 180, QStringLiteral("f_{uo}"));
}

// The pitch accumulated from tooth 1: its whole spread, teeth 5 to 10.
void drawAccumulatedGraph(QPainter& p) {
    const Graph graph = toothGraph(-3, 8);
    drawAxes(p, graph);
    graphCurve(p, graph, {0, 2, 3.5, 5, 6, 4.5, 3, 1, -0.5, -2, -1, 0});
    graphSpread(p, graph, {5, 6}, {10, -2}, 180, QStringLiteral("F_{P0}"));
}

}  // namespace

std::vector<Drawing> flutePitchPictures() {
    return {tolerancePicture(QStringLiteral("Image6"), drawNeighbourTeeth),
            tolerancePicture(QStringLiteral("Image7"), drawPitchGraph),
            tolerancePicture(QStringLiteral("Image8"), drawNumberedFlutes),
            tolerancePicture(QStringLiteral("Image9"), drawAccumulatedGraph)};
}

}  // namespace drawings
