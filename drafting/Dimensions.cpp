/*
 * Draws dimensions and leaders from a few primitives: unit vectors, arrowheads, thin lines and a
 * text shelf. A linear dimension is turned into a projected one, which finds the feet of its
 * points, draws the line through dimensionLine and then places the text from the line that call
 * returns. Angles count counter-clockwise while the painter's y runs down, so y changes sign at
 * each conversion between the two.
 */
#include "drafting/Dimensions.h"

#include <QPainterPath>
#include <QPolygonF>
#include <QtMath>

#include "drafting/Lettering.h"
#include "drafting/Pens.h"

namespace drafting {

namespace {

// Coincident points have no direction; (1, 0) stands in for it, which avoids a division by zero.
QPointF unit(QPointF v) {
    const double length = std::hypot(v.x(), v.y());
    return length > 0 ? v / length : QPointF(1, 0);
}

double dot(QPointF a, QPointF b) {
    return a.x() * b.x() + a.y() * b.y();
}

bool outsideWanted(Arrows arrows, double length) {
    // Two arrowheads and 4 px between them need 2 * 6 + 4 = 16 px: a length of 15 puts them
    // outside, 16 keeps them inside.
    if (arrows == Arrows::Auto) return length < 2 * ArrowLength + 4;
    return arrows == Arrows::Outside;
}

// The shelf under a leader's text; returns the text's box.
QRectF shelf(QPainter& painter, QPointF knee, const QString& markup, bool rightwards) {
    if (markup.isEmpty()) return QRectF(knee, QSizeF());  // a leader from a frame needs none
    // The shelf runs TextGap past the text at both ends, so a text 30 wide gets a shelf of 34.
    const double width = labelBox(painter.font(), markup).width() + 2 * TextGap;
    const double sign = rightwards ? 1 : -1;
    painter.setPen(thinPen());
    painter.drawLine(knee, knee + QPointF(sign * width, 0));
    return drawLabel(painter, knee + QPointF(sign * width / 2, -TextGap), markup,
                     Qt::AlignHCenter | Qt::AlignBottom);
}

}  // namespace

QPointF direction(double degrees) {
    const double radians = qDegreesToRadians(degrees);
    return {std::cos(radians), -std::sin(radians)};
}

QPointF polar(QPointF centre, double radius, double degrees) {
    return centre + radius * direction(degrees);
}

void arrowhead(QPainter& painter, QPointF tip, QPointF from) {
    const QPointF along = unit(tip - from);
    const QPointF across(-along.y(), along.x());
    const QPointF base = tip - along * ArrowLength;
    // Saving and restoring lets callers go on with the pen and brush they had set.
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    painter.drawPolygon(
        QPolygonF({tip, base + across * ArrowHalfWidth, base - across * ArrowHalfWidth}));
    painter.restore();
}

void extensionLine(QPainter& painter, QPointF from, QPointF to) {
    painter.setPen(thinPen());
    painter.drawLine(from, to + unit(to - from) * ExtensionOvershoot);
}

QLineF dimensionLine(QPainter& painter, QPointF a, QPointF b, Arrows arrows) {
    const QPointF along = unit(b - a);
    const bool outside = outsideWanted(arrows, QLineF(a, b).length());
    const double tail = outside ? ArrowLength + OutsideTail : 0;
    const QLineF line(a - along * tail, b + along * tail);
    painter.setPen(thinPen());
    painter.drawLine(line);
    // The third argument is only a direction. Outside arrowheads come from beyond their own end
    // and so point inwards; inside ones come from the opposite end and point outwards.
    arrowhead(painter, a, outside ? a - along : b);
    arrowhead(painter, b, outside ? b + along : a);
    return line;
}

void projectedDimension(QPainter& painter, QPointF a, QPointF b, double angle, QPointF through,
                        const QString& markup, DimensionText text, Arrows arrows) {
    QPointF along = direction(angle);
    // The direction is turned to run from a to b, so that text.at counts from a whichever way the
    // angle was given.
    if (dot(b - a, along) < 0) along = -along;
    // The feet of a and b on the dimension line.
    const QPointF da = through + along * dot(a - through, along);
    const QPointF db = through + along * dot(b - through, along);
    // A point within half a pixel of the dimension line gets no extension line, as its direction
    // would be mere rounding noise.
    if (QLineF(a, da).length() > 0.5) extensionLine(painter, a, da);
    if (QLineF(b, db).length() > 0.5) extensionLine(painter, b, db);
    const QLineF drawn = dimensionLine(painter, da, db, arrows);

    // Text along a steep line is turned to read bottom to top; all other text is level.
    const bool steep = std::abs(along.y()) > std::abs(along.x());
    const bool upright = !steep || text.upright;
    double rotation = 0;
    if (!upright) {
        rotation = qRadiansToDegrees(std::atan2(-along.y(), along.x()));
        // Keeps turned text from standing on its head: 120 becomes -60, and a line running
        // straight down, -90, becomes 90. The small margin stops rounding from flipping a vertical
        // 90 to -90.
        if (rotation > 90.0001) rotation -= 180;
        if (rotation <= -90) rotation += 180;
    }
    const QRectF box = labelBox(painter.font(), markup);
    // The room the text takes along the line: its height when it stands upright beside a steep
    // line, otherwise its width.
    const double extent = steep && upright ? box.height() : box.width();

    QPointF centre = da + (db - da) * text.at;
    painter.setPen(thinPen());
    if (text.at > 1 || text.at < 0) {
        const double sign = text.at > 1 ? 1 : -1;
        // Starts from the end of the line as drawn, so an outside arrowhead's tail is already
        // cleared. With an extent of 20 the line is carried on by 3 + 20 = 23 px and the text is
        // centred 13 px past that end.
        const QPointF end = text.at > 1 ? drawn.p2() : drawn.p1();
        const QPointF start = end + along * (sign * 3);
        centre = start + along * (sign * extent / 2);
        painter.drawLine(end, start + along * (sign * extent));
    }

    const QPointF up = steep && upright ? QPointF(-1, 0) : direction(rotation + 90);
    const QPointF side = text.opposite ? -up : up;
    // The anchor is the point of the text nearest the line, and the alignment below must match its
    // side, or the text would grow across the line. The gap is 2 px, or 4 with overArrowheads.
    const QPointF anchor = centre + side * (TextGap + (text.overArrowheads ? ArrowHalfWidth : 0));
    Qt::Alignment align;
    if (steep && upright) {
        align = (side.x() > 0 ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter;
    } else {
        align = Qt::AlignHCenter | (text.opposite ? Qt::AlignTop : Qt::AlignBottom);
    }
    if (text.cleared) {
        drawClearedLabel(painter, anchor, markup, align, rotation);
    } else {
        drawLabel(painter, anchor, markup, align, rotation);
    }
}

void linearDimension(QPainter& painter, QPointF a, QPointF b, double offset, const QString& markup,
                     DimensionText text, Arrows arrows) {
    const QPointF along = unit(b - a);
    // With y running down, a way to the right, (1, 0), gives (0, -1): a positive offset then lifts
    // the line above the points.
    const QPointF left(along.y(), -along.x());
    const double angle = qRadiansToDegrees(std::atan2(-along.y(), along.x()));
    projectedDimension(painter, a, b, angle, a + left * offset, markup, text, arrows);
}

// Works in degrees along the arc, converting pixel lengths by dividing by the radius, which must
// therefore be positive. At radius 40 a span of 20 degrees is about 14 px long, under 16, so the
// arrowheads go outside and each tail adds 14 / 40 radian, about 20 degrees. A negative span runs
// clockwise, and `sign` turns tails and arrowheads with it.
static void drawAngleArc(QPainter& painter, QPointF vertex, double radius, double from, double to) {
    const double span = to - from;
    const double sign = span < 0 ? -1 : 1;
    const bool outside = qDegreesToRadians(std::abs(span)) * radius < 2 * ArrowLength + 4;
    const double arrowSweep = qRadiansToDegrees(ArrowLength / radius);
    const double tail = outside ? qRadiansToDegrees((ArrowLength + OutsideTail) / radius) : 0;
    const QRectF circle(vertex - QPointF(radius, radius), QSizeF(2 * radius, 2 * radius));
    QPainterPath arc;
    arc.arcMoveTo(circle, from - sign * tail);
    arc.arcTo(circle, from - sign * tail, span + 2 * sign * tail);
    painter.setPen(thinPen());
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(arc);
    const double inward = outside ? -sign * arrowSweep : sign * arrowSweep;
    // Each arrowhead comes from a point on the arc one arrow length away, so it leans with the
    // curve instead of following the tangent.
    arrowhead(painter, polar(vertex, radius, from), polar(vertex, radius, from + inward));
    arrowhead(painter, polar(vertex, radius, to), polar(vertex, radius, to - inward));
}

void angleDimension(QPainter& painter, QPointF vertex, double radius, double from, double to,
                    const QString& markup) {
    drawAngleArc(painter, vertex, radius, from, to);
    // The plain mean needs angles that run on past 360: 350 to 370 puts the text at 360, whereas
    // 350 to 10 sweeps clockwise through 180 and puts it there.
    const double middle = (from + to) / 2;
    const QPointF way = direction(middle);
    Qt::Alignment align = Qt::AlignHCenter;
    // The text is held by the side facing the vertex so that it grows away from the arc. A middle
    // of 45 gives left and bottom, one of 90 centre and bottom; within about 20 degrees of an axis
    // the text is centred across it.
    if (way.x() > 0.35) align = Qt::AlignLeft;
    if (way.x() < -0.35) align = Qt::AlignRight;
    if (way.y() < -0.35)
        align |= Qt::AlignBottom;
    else if (way.y() > 0.35)
        align |= Qt::AlignTop;
    else
        align |= Qt::AlignVCenter;
    drawLabel(painter, polar(vertex, radius + TextGap + 1, middle), markup, align);
}

void angleDimension(QPainter& painter, QPointF vertex, double radius, double from, double to,
                    const QString& markup, QPointF labelAt, Qt::Alignment align) {
    drawAngleArc(painter, vertex, radius, from, to);
    drawLabel(painter, labelAt, markup, align);
}

void diameterDimension(QPainter& painter, QPointF centre, double radius, double angle, double reach,
                       const QString& markup) {
    const QPointF near = polar(centre, radius, angle);
    const QPointF far = polar(centre, radius, angle + 180);
    const QPointF knee = polar(centre, radius + reach, angle);
    painter.setPen(thinPen());
    // One stroke covers the diameter and the run to the shelf; both arrowheads come from the
    // centre and so point outwards at the circle.
    painter.drawLine(far, knee);
    arrowhead(painter, near, centre);
    arrowhead(painter, far, centre);
    shelf(painter, knee, markup, direction(angle).x() >= 0);
}

QRectF leader(QPainter& painter, QPointF target, QPointF knee, const QString& markup,
              LeaderEnd end) {
    painter.setPen(thinPen());
    painter.drawLine(target, knee);
    if (end == LeaderEnd::Arrow) arrowhead(painter, target, knee);
    if (end == LeaderEnd::Dot) {
        painter.save();
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::black);
        painter.drawEllipse(target, 1.5, 1.5);
        painter.restore();
    }
    // A knee straight above or below its target counts as rightwards.
    return shelf(painter, knee, markup, knee.x() >= target.x());
}

}  // namespace drafting
