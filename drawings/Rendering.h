#pragma once

#include <QImage>

#include "drawings/Drawing.h"

namespace drawings {

// The drawing at its size, antialiased, black on white, as 8-bit grey.
QImage renderDrawing(const Drawing& drawing);

// The monochrome twin of a grey drawing for print: 1 bit, colour table {black, white};
// a pixel is black where the grey is darker than the threshold, so antialiased thin
// lines survive.
inline constexpr int PrintThreshold = 180;
QImage printBitmap(const QImage& grey);

}  // namespace drawings
