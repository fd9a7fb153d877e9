#pragma once

#include <QPen>

namespace drafting {

// Line widths at the drawing's own size.
inline constexpr double ThickWidth = 2.0;
inline constexpr double SmallThickWidth = 1.5;  // the outlines of the small 200 x 117 pictures
inline constexpr double ThinWidth = 1.0;

// Visible outlines.
QPen thickPen(double width = ThickWidth);
// Dimension and extension lines, leaders, hatching, graph axes.
QPen thinPen();
// Axes of symmetry, pitch lines, the hob axis: dashes of 12, gaps and dots of 2.
QPen dashDotPen();
// Hidden edges, limit lines: dashes of 5, gaps of 3.
QPen dashedPen();

}  // namespace drafting
