#pragma once

#include <QPainter>
#include <QPointF>
#include <QRectF>
#include <QStringList>

#include "drafting/Symbols.h"

namespace drafting {

// The profile symbol ⌓, a half circle standing on its chord, drawn in thin lines: the
// lettering faces lack the character. `centre` is the middle of its cell.
void profileSymbol(QPainter& painter, QPointF centre, double width = 9);

// A tolerance frame of a profile: the cell of the symbol, then the value letter and the
// datum letters as toleranceFrame draws them. Returns the frame's box.
QRectF profileFrame(QPainter& painter, QPointF topLeft, const QStringList& valueAndDatums,
                    double height = FrameHeight);

}  // namespace drafting
