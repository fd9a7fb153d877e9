#pragma once

#include <string>

#include "design/ProfileGeometry.h"

namespace profile {

// The layers of the drawing.
inline constexpr const char* ProfileLayer = "PROFILE";  // the outline: LINE and ARC
inline constexpr const char* PitchLayer = "PITCH";      // the pitch line, dash-dot
inline constexpr const char* NotesLayer = "NOTES";      // the design in a line of text
inline constexpr const char* PitchLinetype = "DASHDOT";

// The outline as the text of a DXF drawing (AutoCAD 2000, units mm, Cyrillic in code page
// 1251): the outline on the profile layer, the pitch line along the teeth and a little
// beyond, and `note` (UTF-8) under the outline.
std::string ProfileDxf(const design::ProfileOutline& outline, const std::string& note);

}  // namespace profile
