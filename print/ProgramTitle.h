#pragma once

#include <QString>

namespace print {

// The program's title: the caption of its error box, the application name and the name
// of a print job or a document that no one named.
inline const QString ProgramTitle = QStringLiteral("Расчет червячной фрезы");

}  // namespace print
