#pragma once

#include <QString>

#include "wording/Words.h"

namespace print {

// The program's title: the caption of its message boxes in the language of the run; in
// Russian always, the application name, the documents' creator and the name of a print job
// or a document that no one named.
inline constexpr wording::Words ProgramTitleWords = wording::words("ProgramTitle", "Расчет червячной фрезы");
inline const QString ProgramTitle = QString::fromUtf8(ProgramTitleWords.source);

}  // namespace print
