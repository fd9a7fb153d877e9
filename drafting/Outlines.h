#pragma once

#include <QList>
#include <QPainterPath>
#include <QPointF>

namespace drafting {

// A corner of an outline, rounded with `radius` (0 for a sharp corner).
struct Corner {
    QPointF at;
    double radius = 0;
};

// The polyline through the corners, each rounded by a circular arc tangent to its two
// sides; the first and last corners of an open outline are its ends.
QPainterPath roundedPath(const QList<Corner>& corners, bool closed = false);

// The point in the middle of the arc that rounds corner `i` of the outline, where a
// leader to that radius points.
QPointF roundingMiddle(const QList<Corner>& corners, qsizetype i);

// The side of a bore its keyway is cut into.
enum class KeywaySide { Up, Down };

// A bore of `radius` about `centre` with its keyway: a slot `halfWidth` either side of the
// vertical through the centre, `depth` beyond the circle on `side`.
QPainterPath boreWithKeyway(QPointF centre, double radius, double halfWidth, double depth,
                            KeywaySide side);

}  // namespace drafting
