#pragma once

#include <QImage>
#include <QPainter>
#include <QRectF>

#include "drawings/Drawing.h"

namespace drawings {

// Paints the drawing as vector paths into `target` of the painter, scaled from its size;
// nothing of it lands outside `target`. The painter's state is left as it was.
void paintDrawing(QPainter& painter, const Drawing& drawing, const QRectF& target);

// The drawing at `ratio` device pixels to its pixel, antialiased, black on white, as 8-bit
// grey with that device pixel ratio. At ratio 1 it is the reference render of assets/.
QImage renderDrawing(const Drawing& drawing, qreal ratio = 1);

}  // namespace drawings
