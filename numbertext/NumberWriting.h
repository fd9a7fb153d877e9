#pragma once

#include <string>

namespace numtext {

// A real number as text: 15 significant digits, no trailing zeros, the decimal comma
// (1.125 is "1,125", 3.0 is "3", 0.1 + 0.2 is "0,3").
std::string GeneralFormat(double value);

// The general format cut `places` characters after the comma, never rounded;
// a whole number stays whole (86.6508 with 2 places is "86,65"). An exponent form is
// never cut: a value too small for the places shows as it rounds, "0".
std::string SheetNumberFormat(double value, int places);

// The error of a value that has no text a window or sheet can show, as the arithmetic
// names a result with no value.
inline constexpr const char* InvalidOperationMessage = "Invalid floating point operation";

// The general and the sheet number format as windows and sheets show them: plain
// decimal, or not at all. A value that would need the exponent form (1E15 and up; in the
// general format also below 1E-5) or is no number throws std::domain_error with
// InvalidOperationMessage: it has no room in a column, and the handler showing it stops
// at the error box as for a result the arithmetic could not give.
std::string ShownGeneralFormat(double value);
std::string ShownSheetNumberFormat(double value, int places);

// Degrees and minutes of an angle: "0   41'" on screen (three blanks where the small
// degree label stands), "0°41'" on paper; minutes of 9 or less get a leading "0".
std::string ScreenAngleText(double degrees, double minutes);
std::string PrintAngleText(double degrees, double minutes);

}  // namespace numtext
