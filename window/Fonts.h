#pragma once

#include <QColor>
#include <QFont>
#include <QString>

// The typefaces the windows and sheets ask for are looked up once at start-up: where
// "MS Sans Serif", "Arial" or "Courier New" is missing the nearest installed face
// stands in (Liberation Sans, metric-compatible, also for the wider MS Sans Serif;
// Liberation Mono for Courier New).
void installFontSubstitutes();

// A font of the given face with a character height in pixels.
QFont pixelFont(const QString& face, int pixelHeight, bool bold = false);

inline const QString WindowFace = QStringLiteral("MS Sans Serif");
inline const QString ArialFace = QStringLiteral("Arial");
inline const QString CourierFace = QStringLiteral("Courier New");

// The named colours of the windows.
inline const QColor Navy{0x00, 0x00, 0x80};
inline const QColor Maroon{0x80, 0x00, 0x00};
inline const QColor Purple{0x80, 0x00, 0x80};
