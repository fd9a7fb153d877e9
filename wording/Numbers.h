#pragma once

#include <QString>
#include <string>

namespace wording {

// A number text of the core (decimal comma) as the language writes it: the comma in
// Russian, the point in English.
QString shownNumber(const std::string& commaText);
QString shownNumber(const QString& commaText);

// A value the core shows as text, as the language shows it: a text of the design's lists
// (a material, a hand, a profile finish) in its words, a number with its decimal sign.
QString shownValue(const std::string& text);

// A number as a person of the language types it, as the Russian windows take it: in English
// both the point and the comma stand for the decimal comma of `commaText`; Russian texts
// pass as typed.
QString typedNumber(const QString& typed, QChar decimalSign = u',');

}  // namespace wording
