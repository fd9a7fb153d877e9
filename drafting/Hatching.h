#pragma once

#include <QPainter>
#include <QPainterPath>

namespace drafting {

inline constexpr double HatchSpacing = 4.5;

// Hatches a cut surface with thin parallel lines at `angle` degrees (45 rises to the
// right; a neighbouring part takes -45), `spacing` px apart. The outline is not drawn.
void hatch(QPainter& painter, const QPainterPath& area, double angle = 45,
           double spacing = HatchSpacing);

}  // namespace drafting
