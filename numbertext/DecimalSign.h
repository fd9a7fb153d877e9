#pragma once

#include <string>

namespace numtext {

// The decimal sign numbers are shown with: the comma of the Russian texts, or the point of
// another language. Chosen with the language of the run (wording/); the comma until then.
void ShowDecimalPoint(bool point);

// A number text written with the decimal comma, with the sign shown.
std::string Shown(std::string commaText);

}  // namespace numtext
