#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "design/ProfileGeometry.h"

namespace profile {

// How far, in mm, a chord of a divided arc may stray from the arc.
inline constexpr double ChordTolerance = 0.001;

// The outline as points in its running order: the ends of its pieces, arcs divided so that
// no chord strays more than `chordTolerance` from its arc, and the first point once more
// at the end, which closes it.
std::vector<design::ProfilePoint> OutlinePoints(const design::ProfileOutline& outline,
                                                double chordTolerance);

// The outline as a point table for other programs: a header line naming the columns and
// the section, then one "x;y" a line in mm with a decimal point, whatever the locale.
std::string ProfileCsv(const design::ProfileOutline& outline, design::ProfileSection section);

// Any outline as that point table, its columns named after `name`.
std::string PointTableCsv(const design::ProfileOutline& outline, std::string_view name);

}  // namespace profile
