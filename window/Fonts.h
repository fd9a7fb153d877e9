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
inline const QString& CourierFace = print::RowFace;

// The named colours of the windows.
inline const QColor Navy{0x00, 0x00, 0x80};
inline const QColor Maroon{0x80, 0x00, 0x00};
inline const QColor Purple{0x80, 0x00, 0x80};
