#include "drafting/Outlines.h"

#include <cmath>

namespace drafting {

namespace {

QPointF unit(QPointF v) {
    const double length = std::hypot(v.x(), v.y());
    return length > 0 ? v / length : QPointF();
}

// The rounding of a corner: where the arc leaves the side towards the previous corner,
// where it meets the side towards the next, and its middle.
struct Rounding {
    QPointF start;
    QPointF end;
    QPointF middle;
    QPointF toPrevious;
    QPointF toNext;
    double handle;  // control distance of the cubic that draws the arc
};

Rounding rounding(QPointF previous, const Corner& corner, QPointF next) {
    const QPointF toPrevious = unit(previous - corner.at);
    const QPointF toNext = unit(next - corner.at);
    const double cosine = toPrevious.x() * toNext.x() + toPrevious.y() * toNext.y();
    const double opening = std::acos(std::clamp(cosine, -1.0, 1.0));  // angle at the corner
    const double turn = M_PI - opening;
    const double tangent = corner.radius / std::tan(opening / 2);
    const QPointF bisector = unit(toPrevious + toNext);
    const double toCentre = corner.radius / std::sin(opening / 2);
    return {corner.at + toPrevious * tangent,
            corner.at + toNext * tangent,
            corner.at + bisector * (toCentre - corner.radius),
            toPrevious,
            toNext,
            4.0 / 3.0 * std::tan(turn / 4) * corner.radius};
}

}  // namespace

QPainterPath roundedPath(const QList<Corner>& corners, bool closed) {
    QPainterPath path;
    const qsizetype n = corners.size();
    if (n == 0) return path;
    auto neighbour = [&](qsizetype i) { return corners[(i + n) % n].at; };
    for (qsizetype i = 0; i < n; ++i) {
        const bool end = !closed && (i == 0 || i == n - 1);
        if (end || corners[i].radius <= 0) {
            if (i == 0)
                path.moveTo(corners[i].at);
            else
                path.lineTo(corners[i].at);
            continue;
        }
        const Rounding r = rounding(neighbour(i - 1), corners[i], neighbour(i + 1));
        if (i == 0)
            path.moveTo(r.start);
        else
            path.lineTo(r.start);
        path.cubicTo(r.start - r.toPrevious * r.handle, r.end - r.toNext * r.handle, r.end);
    }
    if (closed) path.closeSubpath();
    return path;
}

QPointF roundingMiddle(const QList<Corner>& corners, qsizetype i) {
    const qsizetype n = corners.size();
    return rounding(corners[(i - 1 + n) % n].at, corners[i], corners[(i + 1) % n].at).middle;
}

QPainterPath boreWithKeyway(QPointF centre, double radius, double halfWidth, double depth,
                            KeywaySide side) {
    // The slot starts inside the circle, past where its sides meet it, so that the union
    // leaves no sliver between them.
    constexpr double Inside = 2;
    double sign = 0;
    switch (side) {
        case KeywaySide::Up:
            sign = -1;
            break;
        case KeywaySide::Down:
            sign = 1;
            break;
    }
    QPainterPath bore;
    bore.addEllipse(centre, radius, radius);
    QPainterPath keyway;
    keyway.addRect(QRectF(QPointF(centre.x() - halfWidth, centre.y() + sign * (radius - Inside)),
                          QPointF(centre.x() + halfWidth, centre.y() + sign * (radius + depth)))
                       .normalized());
    return bore.united(keyway);
}

}  // namespace drafting
