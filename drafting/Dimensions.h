#pragma once

#include <QLineF>
#include <QPainter>
#include <QPointF>
#include <QRectF>
#include <QString>

// Dimensions as a machine drawing draws them, in thin lines with filled arrowheads.
// Angles are in degrees counter-clockwise from the +x axis as on paper (y up), although
// the painter's y runs down.
namespace drafting {

inline constexpr double ArrowLength = 6;
inline constexpr double ArrowHalfWidth = 2;
inline constexpr double ExtensionOvershoot = 2.5;  // extension lines run past the dimension line
inline constexpr double TextGap = 2;               // between a dimension line and its text
inline constexpr double OutsideTail = 8;           // line beyond an outside arrowhead

// Where the arrowheads of a dimension stand: between the extension lines, or outside
// them pointing in when the dimension is too short to hold them.
enum class Arrows { Auto, Inside, Outside };

// The direction of an angle in the painter's coordinates.
QPointF direction(double degrees);
QPointF polar(QPointF centre, double radius, double degrees);

// A filled arrowhead with its point at `tip`, coming from `from`.
void arrowhead(QPainter& painter, QPointF tip, QPointF from);

// A thin line from a point of the outline to `to` on the dimension line, run on past it.
void extensionLine(QPainter& painter, QPointF from, QPointF to);

// The dimension line between a and b with its two arrowheads; returns the line drawn
// (longer than a-b when the arrows stand outside).
QLineF dimensionLine(QPainter& painter, QPointF a, QPointF b, Arrows arrows = Arrows::Auto);

struct DimensionText {
    // Along the dimension line from a (0) to b (1); below 0 or above 1 the line is
    // carried on to hold the text just beyond that end.
    double at = 0.5;
    // The text stands above a level dimension line and left of a steep one (reading
    // upwards); `opposite` puts it on the other side.
    bool opposite = false;
    // Text upright beside a steep line instead of turned along it.
    bool upright = false;
    // A white margin under the text, for text standing on hatching.
    bool cleared = false;
    // The text keeps its gap from the arrowheads' edges rather than the line's, for a
    // label as wide as a short dimension whose lowest letters stand over an arrowhead.
    bool overArrowheads = false;
};

// The distance between outline points a and b: the dimension line parallel to a-b at
// `offset` px, to the left of the way from a to b as one sees it on the screen
// (negative: to the right), with extension lines from a and b (none for offset 0).
void linearDimension(QPainter& painter, QPointF a, QPointF b, double offset, const QString& markup,
                     DimensionText text = {}, Arrows arrows = Arrows::Auto);

// The distance between a and b measured along `angle` (0 horizontal, 90 vertical), the
// dimension line passing through `through`; extension lines run from a and b square to
// it. For points that do not lie square to each other, such as a tip corner and a root.
void projectedDimension(QPainter& painter, QPointF a, QPointF b, double angle, QPointF through,
                        const QString& markup, DimensionText text = {},
                        Arrows arrows = Arrows::Auto);

// An arc of `radius` about `vertex` from angle `from` to angle `to`, with arrowheads on
// both ends (outside the arc, pointing in, when it is short). The text stands beyond
// the arc's middle, or at `labelAt` placed by `align` (no leader: put it beside the arc).
void angleDimension(QPainter& painter, QPointF vertex, double radius, double from, double to,
                    const QString& markup);
void angleDimension(QPainter& painter, QPointF vertex, double radius, double from, double to,
                    const QString& markup, QPointF labelAt, Qt::Alignment align);

// A diameter of a circle: the dimension line through the centre at `angle`, arrows on
// the circle, carried on beyond the circle on the `angle` side by `reach` px to a
// horizontal shelf under the text.
void diameterDimension(QPainter& painter, QPointF centre, double radius, double angle, double reach,
                       const QString& markup);

// A leader: a thin line from `target` (with an arrowhead there, or a dot for a leader
// ending on a surface) to `knee`, then a horizontal shelf under the text, running right
// when the knee lies right of the target; with no text, no shelf (a leader from a
// tolerance frame). Returns the text's box.
enum class LeaderEnd { Arrow, Dot, None };
QRectF leader(QPainter& painter, QPointF target, QPointF knee, const QString& markup,
              LeaderEnd end = LeaderEnd::Arrow);

}  // namespace drafting
