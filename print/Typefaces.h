#pragma once

#include <QString>

namespace print {

// The installed face that prints what the sheet asked for: the face itself where it
// is installed, else its nearest stand-in. "Symbol" always gets the row face, whose
// real Greek letters match the rows they stand in, since the sheets pass γ, ρ and α
// as themselves.
QString installedFace(const QString& face);

}  // namespace print
