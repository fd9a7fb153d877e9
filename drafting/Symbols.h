#pragma once

#include <QPainter>
#include <QPointF>
#include <QRectF>
#include <QStringList>

namespace drafting {

inline constexpr double FrameHeight = 15;

// A tolerance frame: a box divided into cells, in order the tolerance's symbol (e.g.
// "↗" run-out, "⌓" profile), its value letter and the datum letters, each cell wide
// enough for its markup, and the frame taller than `height` where a markup's letters
// (a subscript's loop) need it to stand clear of its lines. `topLeft` is the frame's corner;
// returns the frame's box so a leader can start from one of its sides.
QRectF toleranceFrame(QPainter& painter, QPointF topLeft, const QStringList& cells,
                      double height = FrameHeight);

// A datum: a filled triangle standing on the surface at `onSurface`, its base along the
// surface, a stem of `stem` px going `outward` (a direction away from the material),
// and the letter in a square box at the stem's end. Returns the letter box.
QRectF datumMark(QPainter& painter, QPointF onSurface, QPointF outward, const QString& letter,
                 double stem = 8);

// The two dash-dot centre lines of a circle, running `overshoot` px past its radius.
void centreLines(QPainter& painter, QPointF centre, double radius, double overshoot = 6);

// A thin freehand break line from a to b, for a part drawn only in part.
void breakLine(QPainter& painter, QPointF a, QPointF b, double amplitude = 2.5);

}  // namespace drafting
