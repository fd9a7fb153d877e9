/*
 * Plots readings over numbered positions. Graph maps a position and a reading to painter
 * coordinates, and axes, curve, bars and spread all go through that mapping, so they line up when
 * given the same Graph. The spread is handed on to projectedDimension.
 */
#include "drafting/Graphs.h"

#include <cmath>

#include "drafting/Dimensions.h"
#include "drafting/Lettering.h"
#include "drafting/Pens.h"

namespace drafting {

namespace {

constexpr double AxisOvershoot = 8;  // the axes run past the plot to their arrowheads
constexpr double TickLength = 2;
constexpr double NumberGap = 3;  // between the horizontal axis and the tooth numbers
constexpr double DotRadius = 1.6;

}  // namespace

// Whole coordinates fall on pixel centres, so thin level lines at the readings stay sharp.
double Graph::x(double position) const {
    // Each position stands in the middle of its own step: with a width of 240 and a count of 12,
    // position 1 lies 10 px from the left edge and position 2 at 30. The count must not be 0.
    const double step = plot.width() / count;
    return std::round(plot.left() + (position - 0.5) * step);
}

double Graph::y(double reading) const {
    // Subtracted from the bottom because y runs down: on a scale of 0 to 10 over 100 px, a reading
    // of 3 stands 30 px up. Nothing is clamped, so readings beyond low or high land outside the
    // plot, and the two must differ.
    return std::round(plot.bottom() - (reading - low) / (high - low) * plot.height());
}

void graphAxes(QPainter& painter, const Graph& graph, const QList<int>& numbered,
               const QString& valueLabel, const QString& positionLabel) {
    const QPointF origin = graph.plot.bottomLeft();
    const QPointF valueEnd(origin.x(), graph.plot.top() - AxisOvershoot);
    const QPointF positionEnd(graph.plot.right() + AxisOvershoot, origin.y());
    painter.setPen(thinPen());
    painter.drawLine(origin, valueEnd);
    painter.drawLine(origin, positionEnd);
    arrowhead(painter, valueEnd, origin);
    arrowhead(painter, positionEnd, origin);
    // The numbers stand on one baseline, the tallest digit's top NumberGap below the ticks.
    const double digitTop =
        labelBox(painter.font(), QStringLiteral("0123456789"), Qt::AlignLeft | Qt::AlignBaseline)
            .top();
    // The digits' top lies above their baseline and is negative, so subtracting it moves the
    // baseline down: an axis at 100 and a top of -9 give 114, then 114.5.
    const double baseline = std::ceil(origin.y() + TickLength + NumberGap - digitTop) + 0.5;
    for (int position : numbered) {
        const double x = graph.x(position);
        // Set on each pass, so the tick does not depend on the pen drawLabel leaves behind.
        painter.setPen(thinPen());
        painter.drawLine(QPointF(x, origin.y()), QPointF(x, origin.y() + TickLength));
        drawLabel(painter, {x, baseline}, QString::number(position),
                  Qt::AlignHCenter | Qt::AlignBaseline);
    }
    if (!valueLabel.isEmpty()) {
        drawLabel(painter, valueEnd - QPointF(NumberGap + ArrowHalfWidth, 0), valueLabel,
                  Qt::AlignRight | Qt::AlignTop);
    }
    if (!positionLabel.isEmpty()) {
        drawLabel(painter, positionEnd + QPointF(0, NumberGap + TickLength), positionLabel,
                  Qt::AlignRight | Qt::AlignTop);
    }
}

void graphCurve(QPainter& painter, const Graph& graph, const QList<double>& readings) {
    QPolygonF curve;
    // The list counts from 0 and positions from 1.
    for (qsizetype i = 0; i < readings.size(); ++i) curve << graph.at(i + 1, readings[i]);
    painter.setPen(thickPen(SmallThickWidth));
    painter.setBrush(Qt::NoBrush);
    painter.drawPolyline(curve);
    // Without a pen the dots keep their exact radius. The painter is left with neither pen nor
    // brush, so later drawing must set its own.
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    for (const QPointF& point : curve) painter.drawEllipse(point, DotRadius, DotRadius);
    painter.setBrush(Qt::NoBrush);
}

void graphBars(QPainter& painter, const Graph& graph, const QList<double>& readings,
               double barWidth) {
    const double base = graph.plot.bottom();
    for (qsizetype i = 0; i < readings.size(); ++i) {
        const QPointF top = graph.at(i + 1, readings[i]);
        painter.fillRect(
            QRectF(QPointF(top.x() - barWidth / 2, top.y()), QPointF(top.x() + barWidth / 2, base)),
            Qt::black);
    }
}

void graphSpread(QPainter& painter, const Graph& graph, QPointF first, QPointF second,
                 double dimensionX, const QString& markup, bool textLeft) {
    // At 90 degrees only the x of the `through` point matters, hence the 0. Text stands left of a
    // steep line by default, so the right side is the opposite one.
    projectedDimension(painter, graph.at(first.x(), first.y()), graph.at(second.x(), second.y()),
                       90, {dimensionX, 0}, markup, {.opposite = !textLeft, .upright = true});
}

}  // namespace drafting
