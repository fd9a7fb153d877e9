// The hob's teeth in the axial section for the tolerances of the axial pitch, the helix
// and the engagement: rows of teeth on a fragment of the body, the lengths the
// tolerances are measured over, and the line of action crossing the flanks.
#include <QPainterPath>
#include <QPainterPathStroker>
#include <cmath>

#include "drafting/Deviations.h"
#include "drafting/Drafting.h"
#include "drawings/TolerancePictures.h"

namespace drawings {

namespace {

using namespace drafting;

constexpr double FlankAngle = 20;  // of the flanks from the upright, degrees
const double FlankRadians = FlankAngle * M_PI / 180;
const double FlankSlope = std::tan(FlankRadians);

// A row of teeth of the thread as an axial section or a side view shows them.
struct ToothRow {
    double firstCentre;
    double pitch;
    int count;
    double halfWidth;  // of a tooth on the pitch line
    double tipY;
    double pitchY;
    double rootY;

    double centre(int i) const { return firstCentre + i * pitch; }
    double leftFlank(int i, double y) const {
        return centre(i) - halfWidth + (pitchY - y) * FlankSlope;
    }
    double rightFlank(int i, double y) const {
        return centre(i) + halfWidth - (pitchY - y) * FlankSlope;
    }
    QPointF leftPitchPoint(int i) const { return {leftFlank(i, pitchY), pitchY}; }
    QPointF rightPitchPoint(int i) const { return {rightFlank(i, pitchY), pitchY}; }

    // The profile along the root line from x `from` to x `to`, over every tooth.
    QPainterPath profile(double from, double to) const {
        QPainterPath path(QPointF(from, rootY));
        for (int i = 0; i < count; ++i) appendTooth(path, i, 0);
        path.lineTo(to, rootY);
        return path;
    }

    // One tooth's flanks and tip, moved `shift` px along the axis.
    void appendTooth(QPainterPath& path, int i, double shift) const {
        path.lineTo(leftFlank(i, rootY) + shift, rootY);
        path.lineTo(leftFlank(i, tipY) + shift, tipY);
        path.lineTo(rightFlank(i, tipY) + shift, tipY);
        path.lineTo(rightFlank(i, rootY) + shift, rootY);
    }
};

constexpr double LeftEdge = 5;
constexpr double RightEdge = 194;

void drawPitchLine(QPainter& p, const ToothRow& row) {
    p.setPen(dashDotPen());
    p.drawLine(QPointF(LeftEdge - 3, row.pitchY), QPointF(RightEdge + 3, row.pitchY));
}

// A fragment of the body cut along the axis: hatched, the profile thick, broken off on
// the left, on the right and below; the hatching leaves out `keptClear`.
void drawCutFragment(QPainter& p, const ToothRow& row, double bottomY,
                     const QPainterPath& keptClear = {}) {
    const QPainterPath profile = row.profile(LeftEdge, RightEdge);
    QPainterPath body = profile;
    body.lineTo(RightEdge, bottomY);
    body.lineTo(LeftEdge, bottomY);
    body.closeSubpath();
    hatch(p, body);
    p.fillPath(keptClear, Qt::white);
    p.setPen(thickPen(SmallThickWidth));
    p.setBrush(Qt::NoBrush);
    p.drawPath(profile);
    breakLine(p, {LeftEdge, row.rootY}, {LeftEdge, bottomY});
    breakLine(p, {LeftEdge, bottomY}, {RightEdge, bottomY});
    breakLine(p, {RightEdge, row.rootY}, {RightEdge, bottomY});
    drawPitchLine(p, row);
}

// The axial pitch over `pitches` pitches, from the left flank of the first tooth, with
// its limit deviations written after it.
void pitchWithDeviations(QPainter& p, const ToothRow& row, int pitches, double lineY,
                         const QString& nominal, const QString& deviation) {
    const QPointF from = row.leftPitchPoint(0);
    const QPointF to = row.leftPitchPoint(pitches);
    extensionLine(p, from, {from.x(), lineY});
    extensionLine(p, to, {to.x(), lineY});
    dimensionLine(p, {from.x(), lineY}, {to.x(), lineY});
    deviationLabel(p, {(from.x() + to.x()) / 2, lineY - TextGap}, nominal,
                   QStringLiteral("+") + deviation, QStringLiteral("−") + deviation);
}

// Tolerance 11: the axial pitch between neighbouring teeth.
const ToothRow AxialPitchRow{40, 60, 3, 15, 60, 74, 88};

void drawAxialPitch(QPainter& p) {
    drawCutFragment(p, AxialPitchRow, 108);
    pitchWithDeviations(p, AxialPitchRow, 1, 38, QStringLiteral("P_{x0}"),
                        QStringLiteral("f_{px0}"));
}

// Tolerance 12: the pitch accumulated over any three pitches.
const ToothRow ThreePitchRow{24, 44, 4, 11, 60, 74, 88};

void drawThreePitches(QPainter& p) {
    drawCutFragment(p, ThreePitchRow, 108);
    pitchWithDeviations(p, ThreePitchRow, 3, 38, QStringLiteral("3P_{x0}"),
                        QStringLiteral("f_{px30}"));
}

// Tolerance 13: two teeth of neighbouring flutes, seen from the side; the second stands
// off the helix by the deviation, its place on the helix dashed.
const ToothRow NeighbourTeeth{52, 74, 2, 12, 56, 70, 84};
constexpr double HelixDeviation = 6;

void drawNeighbouringFlutes(QPainter& p) {
    const ToothRow& row = NeighbourTeeth;
    QPainterPath outline(QPointF(LeftEdge, row.rootY));
    row.appendTooth(outline, 0, 0);
    row.appendTooth(outline, 1, HelixDeviation);
    outline.lineTo(RightEdge, row.rootY);
    p.setPen(thickPen(SmallThickWidth));
    p.setBrush(Qt::NoBrush);
    p.drawPath(outline);
    const double bottomY = 104;
    breakLine(p, {LeftEdge, row.rootY}, {LeftEdge, bottomY});
    breakLine(p, {LeftEdge, bottomY}, {RightEdge, bottomY});
    breakLine(p, {RightEdge, row.rootY}, {RightEdge, bottomY});

    QPainterPath onHelix(QPointF(row.leftFlank(1, row.rootY), row.rootY));
    row.appendTooth(onHelix, 1, 0);
    p.setPen(dashedPen());
    p.drawPath(onHelix);
    drawPitchLine(p, row);

    const QPointF first = row.leftPitchPoint(0);
    const QPointF nominal = row.leftPitchPoint(1);
    const QPointF actual = nominal + QPointF(HelixDeviation, 0);
    projectedDimension(p, first, nominal, 0, {0, 22}, QStringLiteral("P_{x0} / Z_{0}"));
    projectedDimension(p, nominal, actual, 0, {0, 40}, QStringLiteral("f_{h10}"), {.at = 1.2});
}

// Tolerances 14 and 15: the teeth on the hob body, from the collar on, cut along the
// axis down to the bore; the length of one lead or of three is marked above.
const ToothRow BodyRow{48, 40, 4, 10, 38, 48, 58};
constexpr double HobAxisY = 109;
constexpr double BoreY = 97;
constexpr double CollarTopY = 67;
constexpr double CollarEnd = 24;

void drawHobBody(QPainter& p) {
    const ToothRow& row = BodyRow;
    QPainterPath outline(QPointF(LeftEdge, BoreY));
    outline.lineTo(LeftEdge, CollarTopY);
    outline.lineTo(CollarEnd, CollarTopY);
    outline.lineTo(CollarEnd, row.rootY);
    outline.connectPath(row.profile(CollarEnd, RightEdge));
    QPainterPath body = outline;
    body.lineTo(RightEdge, BoreY);
    body.closeSubpath();
    hatch(p, body);
    p.setPen(thickPen(SmallThickWidth));
    p.setBrush(Qt::NoBrush);
    p.drawPath(outline);
    p.drawLine(QPointF(LeftEdge, BoreY), QPointF(RightEdge, BoreY));
    breakLine(p, {RightEdge, row.rootY}, {RightEdge, BoreY});
    drawPitchLine(p, row);
    p.setPen(dashDotPen());
    p.drawLine(QPointF(LeftEdge - 3, HobAxisY), QPointF(RightEdge + 3, HobAxisY));
}

void drawOneLead(QPainter& p) {
    drawHobBody(p);
    projectedDimension(p, BodyRow.leftPitchPoint(1), BodyRow.leftPitchPoint(2), 0, {0, 20},
                       QStringLiteral("P_{x0}"));
}

void drawThreeLeads(QPainter& p) {
    drawHobBody(p);
    projectedDimension(p, BodyRow.leftPitchPoint(0), BodyRow.leftPitchPoint(3), 0, {0, 20},
                       QStringLiteral("3P_{x0}"));
}

// Tolerances 16 and 17: the line of action, square to the right flanks, crosses them
// one base pitch apart.
const QPointF ActionWay(std::cos(FlankRadians), -std::sin(FlankRadians));

// Where the line of action through `start` crosses the right flank of tooth i.
QPointF actionCrossing(const ToothRow& row, QPointF start, int i) {
    // The point start + t * ActionWay whose offset from the flank's pitch point is square
    // to the flank's normal.
    const QPointF onFlank = row.rightPitchPoint(i);
    const QPointF flankWay(FlankSlope, 1);  // down the flank per px of height
    const QPointF normal(-flankWay.y(), flankWay.x());
    const double t = ((onFlank - start).x() * normal.x() + (onFlank - start).y() * normal.y()) /
                     (ActionWay.x() * normal.x() + ActionWay.y() * normal.y());
    return start + ActionWay * t;
}

void drawActionLine(QPainter& p, QPointF from, QPointF to) {
    p.setPen(dashDotPen());
    p.drawLine(from, to);
}

void dot(QPainter& p, QPointF at) {
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    p.drawEllipse(at, 1.8, 1.8);
    p.restore();
}

// The line of action is drawn on a white band through the hatching so that it can be
// followed across the teeth.
constexpr double ClearBand = 7;

QPainterPath band(QPointF from, QPointF to) {
    QPainterPath line(from);
    line.lineTo(to);
    QPainterPathStroker stroker;
    stroker.setWidth(ClearBand);
    return stroker.createStroke(line);
}

const ToothRow EngagementRow{30, 70, 3, 14, 30, 56, 80};
constexpr double EngagementDeviation = 6;  // along the line of action

void drawNeighbourEngagement(QPainter& p) {
    const ToothRow& row = EngagementRow;
    const QPointF first = row.rightPitchPoint(0) + QPointF(4 * FlankSlope, 4);
    const QPointF second = actionCrossing(row, first, 1);
    const QPointF shifted = second + ActionWay * EngagementDeviation;
    const QPointF start = first - ActionWay * 18;
    const QPointF end = shifted + ActionWay * (ArrowLength + OutsideTail);
    drawCutFragment(p, row, 106, band(start, end));
    // The second tooth's flank where the deviation puts it.
    p.setPen(dashedPen());
    p.drawLine(QPointF(row.rightFlank(1, row.tipY), row.tipY) + ActionWay * EngagementDeviation,
               QPointF(row.rightFlank(1, row.rootY), row.rootY) + ActionWay * EngagementDeviation);
    drawActionLine(p, start, end);
    dot(p, first);
    dot(p, second);
    linearDimension(p, second, shifted, 0, QStringLiteral("F_{Pb10}"), {.at = 2.4},
                    Arrows::Outside);
}

const ToothRow LongEngagementRow{34, 56, 3, 12.7, 28, 52, 76};

void drawEngagementLength(QPainter& p) {
    const ToothRow& row = LongEngagementRow;
    const QPointF first = row.rightPitchPoint(0) + QPointF(16 * FlankSlope, 16);
    const QPointF last = actionCrossing(row, first, 2);
    const QPointF start = first - ActionWay * 16;
    const QPointF end = last + ActionWay * 30;
    constexpr double offset = 12;  // the dimension stands above the line, up the flanks
    const QPointF down = QPointF(ActionWay.y(), -ActionWay.x()) * offset;
    QPainterPath clear = band(start, end);
    clear.addPath(band(first + down, last + down));
    drawCutFragment(p, row, 106, clear);
    drawActionLine(p, start, end);
    for (int i = 0; i < 3; ++i) dot(p, actionCrossing(row, first, i));
    linearDimension(p, first, last, offset, QStringLiteral("L"), {.at = 0.22});
}

}  // namespace

std::vector<Drawing> axialToleranceDrawings() {
    return {tolerancePicture(QStringLiteral("Image13"), drawAxialPitch),
            tolerancePicture(QStringLiteral("Image14"), drawThreePitches),
            tolerancePicture(QStringLiteral("Image15"), drawNeighbouringFlutes),
            tolerancePicture(QStringLiteral("Image17"), drawOneLead),
            tolerancePicture(QStringLiteral("Image19"), drawThreeLeads),
            tolerancePicture(QStringLiteral("Image21"), drawNeighbourEngagement),
            tolerancePicture(QStringLiteral("Image23"), drawEngagementLength)};
}

}  // namespace drawings
