// The hob cut along its axis, for the bore and the run-out of the collars and the tips:
// the teeth above and below, the hatched body between two collars, the bore with its
// keyway on top, and the frames that point at the surfaces they limit.
#include <QPainterPath>
#include <cmath>

#include "drafting/Drafting.h"
#include "drawings/TolerancePictures.h"

namespace drawings {

namespace {

using namespace drafting;

constexpr double AxisY = 62;
constexpr double LeftFace = 40;
constexpr double RightFace = 160;
constexpr double CollarLength = 12;
constexpr double ThreadStart = LeftFace + CollarLength;
constexpr double ThreadEnd = RightFace - CollarLength;
constexpr double TipRadius = 33;
constexpr double RootRadius = 25;
constexpr double CollarRadius = 19;
constexpr double BoreRadius = 9;
constexpr double KeywayRadius = 14;  // the keyway's bottom, where the cut meets metal on top
constexpr double ToothPitch = 13;
constexpr double TipHalfWidth = 2;
// The thread's turns in the lower half stand half a pitch on.
constexpr double TopFirstTooth = 61;
constexpr double BottomFirstTooth = TopFirstTooth - ToothPitch / 2;

const double Flank = (TipRadius - RootRadius) * std::tan(20 * M_PI / 180);

// One half of the section: from the left face along the collars and the teeth to the
// right face, `outward` -1 for the upper half and +1 for the lower one.
QPainterPath half(double outward, double innerRadius, double firstTooth) {
    auto y = [outward](double radius) { return AxisY + outward * radius; };
    QPainterPath path(QPointF(LeftFace, y(innerRadius)));
    path.lineTo(LeftFace, y(CollarRadius));
    path.lineTo(ThreadStart, y(CollarRadius));
    path.lineTo(ThreadStart, y(RootRadius));
    for (double c = firstTooth; c + TipHalfWidth + Flank <= ThreadEnd; c += ToothPitch) {
        if (c - TipHalfWidth - Flank < ThreadStart) continue;
        path.lineTo(c - TipHalfWidth - Flank, y(RootRadius));
        path.lineTo(c - TipHalfWidth, y(TipRadius));
        path.lineTo(c + TipHalfWidth, y(TipRadius));
        path.lineTo(c + TipHalfWidth + Flank, y(RootRadius));
    }
    path.lineTo(ThreadEnd, y(RootRadius));
    path.lineTo(ThreadEnd, y(CollarRadius));
    path.lineTo(RightFace, y(CollarRadius));
    path.lineTo(RightFace, y(innerRadius));
    path.closeSubpath();
    return path;
}

void drawSection(QPainter& p) {
    const QPainterPath upper = half(-1, KeywayRadius, TopFirstTooth);
    const QPainterPath lower = half(+1, BoreRadius, BottomFirstTooth);
    hatch(p, upper);
    hatch(p, lower);
    p.setPen(thickPen(SmallThickWidth));
    p.setBrush(Qt::NoBrush);
    p.drawPath(upper);
    p.drawPath(lower);
    // The bore seen beyond the keyway.
    p.drawLine(QPointF(LeftFace, AxisY - BoreRadius), QPointF(RightFace, AxisY - BoreRadius));
    p.setPen(dashDotPen());
    p.drawLine(QPointF(LeftFace - 8, AxisY), QPointF(RightFace + 8, AxisY));
}

// Datum A, the bore: its lower line carried on past the right face.
void boreDatum(QPainter& p) {
    const double y = AxisY + BoreRadius;
    p.setPen(thinPen());
    p.drawLine(QPointF(RightFace + 1, y), QPointF(RightFace + 20, y));
    datumMark(p, {RightFace + 12, y}, {0, 1}, QStringLiteral("A"));
}

void drawBore(QPainter& p) {
    // Moved right to leave room for the size written upright beside its dimension.
    p.translate(16, 0);
    drawSection(p);
    constexpr double offset = 10;
    linearDimension(p, {LeftFace, AxisY + BoreRadius}, {LeftFace, AxisY - BoreRadius}, offset, {});
    // Clear of the arrowheads, which stand wider than the line.
    drawLabel(p, {LeftFace - offset - ArrowHalfWidth - 3, AxisY}, QStringLiteral("⌀d_{0} f_{d}"),
              Qt::AlignRight | Qt::AlignVCenter);
}

QRectF runoutFrame(QPainter& p, QPointF topLeft, const QString& value) {
    return toleranceFrame(p, topLeft, {QStringLiteral("↗"), value, QStringLiteral("A")});
}

void drawCollarRunout(QPainter& p) {
    drawSection(p);
    boreDatum(p);
    const QRectF frame = runoutFrame(p, {77, 3}, QStringLiteral("f_{y}"));
    const double collarTop = AxisY - CollarRadius;
    const double middle = frame.center().y();
    const double leftCollar = LeftFace + CollarLength / 2;
    const double rightCollar = RightFace - CollarLength / 2;
    frameLeader(p, {{frame.left(), middle}, {leftCollar, middle}, {leftCollar, collarTop}});
    frameLeader(p, {{frame.right(), middle}, {rightCollar, middle}, {rightCollar, collarTop}});
}

void drawFaceRunout(QPainter& p) {
    drawSection(p);
    boreDatum(p);
    const QRectF frame = runoutFrame(p, {4, 3}, QStringLiteral("f_{t}"));
    const double x = frame.left() + 8;
    const double y = AxisY + (BoreRadius + CollarRadius) / 2;
    frameLeader(p, {{x, frame.bottom()}, {x, y}, {LeftFace, y}});
}

void drawTipRunout(QPainter& p) {
    drawSection(p);
    boreDatum(p);
    const QRectF frame = runoutFrame(p, {4, 3}, QStringLiteral("f_{rda}"));
    const double middle = frame.center().y();
    const double tooth = TopFirstTooth + 2 * ToothPitch;
    frameLeader(p, {{frame.right(), middle}, {tooth, middle}, {tooth, AxisY - TipRadius}});
}

}  // namespace

std::vector<Drawing> sectionPictures() {
    return {tolerancePicture(QStringLiteral("Ch1"), drawBore),
            tolerancePicture(QStringLiteral("Image2"), drawCollarRunout),
            tolerancePicture(QStringLiteral("Image1"), drawFaceRunout),
            tolerancePicture(QStringLiteral("Image3"), drawTipRunout)};
}

}  // namespace drawings
