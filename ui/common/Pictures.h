#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

// The drawings of the windows and sheets. A picture that cannot be read throws
// std::runtime_error naming it, so a damaged drawing reaches the error box instead of
// leaving a blank frame.

// Decodes a JPEG with libjpeg: a greyscale picture gives Format_Grayscale8, a colour one
// Format_RGB888. Damaged data, even where libjpeg would only warn, throws with
// libjpeg's message.
QImage decodeJpeg(const QByteArray& data);

// A drawing for the screen, a JPEG resource such as ":/drawings/hob.jpg".
QImage loadDrawing(const QString& resourcePath);

// A drawing for print, a monochrome PNG resource such as ":/drawings/hob-print.png":
// Format_Mono with the colour table {black, white}.
QImage loadPrintBitmap(const QString& resourcePath);

// The start-up checks of a picture decoded later, a few microseconds each: only the
// header is read, and it throws as the loading would unless the picture is a JPEG (a
// PNG for print) of `size`. Damage past the header shows only when the picture is
// decoded.
void checkDrawing(const QString& resourcePath, QSize size);
void checkPrintBitmap(const QString& resourcePath, QSize size);
