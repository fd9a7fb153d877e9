#pragma once

#include <QColor>
#include <QFont>
#include <QString>

#include "print/Canvas.h"

// A font of the given face, or of its stand-in where the face is missing, with a character
// height in pixels.
QFont pixelFont(const QString& face, int pixelHeight, bool bold = false);

// The windows ask for the faces of the sheets.
inline const QString& WindowFace = print::HeadingFace;
using print::ArialFace;
// A Greek letter a window sets large, as a formula's subscript: the sans faces' "γ" is a "y"
// with a shorter tail, "fγ" reads as "fy"; the serif face's has the loop of a written γ, as
// the Symbol face's has.
inline const QString GreekLetterFace = QStringLiteral("Liberation Serif");
inline const QString& CourierFace = print::RowFace;

// The named colours of the windows.
inline const QColor Navy{0x00, 0x00, 0x80};
inline const QColor Maroon{0x80, 0x00, 0x00};
inline const QColor Purple{0x80, 0x00, 0x80};
