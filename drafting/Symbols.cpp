/*
 * Draws tolerance frames, datum marks, centre lines and wavy break lines straight onto the
 * caller's painter. Labels are measured and drawn in the painter's current font, so set it first.
 * Apart from the datum triangle's, pens and brushes set here stay on the painter.
 */
#include "drafting/Symbols.h"

#include <QPainterPath>
#include <QPolygonF>
#include <cmath>

#include "drafting/Lettering.h"
#include "drafting/Pens.h"

namespace drafting {

QRectF toleranceFrame(QPainter& painter, QPointF topLeft, const QStringList& cells, double height) {
    constexpr double padding = 3;
    constexpr double clearance = 2;  // between the letters and the frame's lines above and below
    painter.setPen(thinPen());
    painter.setBrush(Qt::NoBrush);
    // The height is settled over all cells first, so that the whole row shares one: ink 14.2 high
    // gives 15 + 4 = 19 in place of 15.
    for (const QString& cell : cells) {
        height = std::max(height, std::ceil(labelBox(painter.font(), cell).height()) + 2 * clearance);
    }
    double x = topLeft.x();
    for (const QString& cell : cells) {
        // No cell is narrower than it is high, so an empty one still comes out as a square.
        const double width =
            std::max(height, std::ceil(labelBox(painter.font(), cell).width() + 2 * padding));
        const QRectF box(x, topLeft.y(), width, height);
        painter.drawRect(box);
        drawLabel(painter, box.center(), cell);
        x += width;
    }
    return {topLeft, QPointF(x, topLeft.y() + height)};
}

QRectF datumMark(QPainter& painter, QPointF onSurface, QPointF outward, const QString& letter,
                 double stem) {
    const double length = std::hypot(outward.x(), outward.y());
    // A zero direction falls back to straight up, since y grows downwards.
    const QPointF out = length > 0 ? outward / length : QPointF(0, -1);
    const QPointF along(-out.y(), out.x());
    constexpr double halfBase = 4;
    constexpr double triangleHeight = 6;
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    painter.drawPolygon(QPolygonF({onSurface + along * halfBase, onSurface - along * halfBase,
                                   onSurface + out * triangleHeight}));
    painter.restore();
    // With the surface at y 100, outward up and a stem of 8, the tip is at 94, the stem ends at 86
    // and the box spans 71 to 86.
    const QPointF end = onSurface + out * (triangleHeight + stem);
    painter.setPen(thinPen());
    painter.drawLine(onSurface + out * triangleHeight, end);
    const double side = FrameHeight;
    const QPointF centre = end + out * (side / 2);
    const QRectF box(centre - QPointF(side / 2, side / 2), QSizeF(side, side));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(box);
    drawLabel(painter, centre, letter);
    return box;
}

void centreLines(QPainter& painter, QPointF centre, double radius, double overshoot) {
    const double reach = radius + overshoot;
    painter.setPen(dashDotPen());
    painter.drawLine(centre - QPointF(reach, 0), centre + QPointF(reach, 0));
    painter.drawLine(centre - QPointF(0, reach), centre + QPointF(0, reach));
}

void breakLine(QPainter& painter, QPointF a, QPointF b, double amplitude) {
    const QPointF way = b - a;
    const double length = std::hypot(way.x(), way.y());
    if (length <= 0) return;
    const QPointF across(-way.y() / length, way.x() / length);
    // One wave to about 24 px, and at least one: 70 px gives 3.
    const int waves = std::max(1, static_cast<int>(std::round(length / 24)));
    QPainterPath path(a);
    for (int i = 0; i < waves; ++i) {
        const QPointF start = a + way * (double(i) / waves);
        const QPointF step = way / waves;
        // Controls on opposite sides bend each wave into an S whose end slope equals the next
        // one's start, so the waves join without a kink.
        path.cubicTo(start + step / 3 + across * amplitude * 2,
                     start + step * 2 / 3 - across * amplitude * 2, start + step);
    }
    painter.setPen(thinPen());
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(path);
}

}  // namespace drafting
