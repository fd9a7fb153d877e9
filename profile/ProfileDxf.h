#pragma once

#include <string>

#include "design/ProfileGeometry.h"

namespace profile {

// The layers of the drawing.
inline constexpr const char* ProfileLayer = "PROFILE";  // the outline: LINE and ARC
inline constexpr const char* PitchLayer = "PITCH";      // the pitch line, dash-dot
inline constexpr const char* NotesLayer = "NOTES";      // the design in a line of text
inline constexpr const char* PitchLinetype = "DASHDOT";

// The note's letters in mm: the drafting height of ISO 3098 type B lettering for notes on a
// drawing, the same for a tooth of module 1 as for twenty of module 25.
inline constexpr double NoteHeight = 2.5;

// The outline as the text of a DXF drawing (AutoCAD 2000, units mm, Cyrillic in code page
// 1251): the outline on the profile layer, the pitch line along the teeth and a little
// beyond, and `note` (UTF-8) NoteHeight high under the outline, clear of it.
std::string ProfileDxf(const design::ProfileOutline& outline, const std::string& note);

// A wheel's outline about its centre at the origin as the text of a DXF drawing, as
// ProfileDxf draws a hob's, with the reference circle of radius `reference` in place of the
// pitch line.
std::string WheelDxf(const design::ProfileOutline& outline, double reference,
                     const std::string& note);

}  // namespace profile
