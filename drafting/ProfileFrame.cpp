#include "drafting/ProfileFrame.h"

#include <QPainterPath>

#include "drafting/Pens.h"

namespace drafting {

void profileSymbol(QPainter& painter, QPointF centre, double width) {
    const double radius = width / 2;
    // The chord a little below the middle, so that the symbol as a whole sits centred.
    const QPointF chordMiddle = centre + QPointF(0, radius / 2);
    QPainterPath symbol(chordMiddle - QPointF(radius, 0));
    symbol.arcTo(QRectF(chordMiddle - QPointF(radius, radius), QSizeF(width, width)), 180, -180);
    symbol.closeSubpath();
    painter.save();
    painter.setPen(thinPen());
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(symbol);
    painter.restore();
}

QRectF profileFrame(QPainter& painter, QPointF topLeft, const QStringList& valueAndDatums,
                    double height) {
    const QRectF frame =
        toleranceFrame(painter, topLeft, QStringList{QString()} + valueAndDatums, height);
    // The symbol's cell is square, as tall as the frame has grown.
    const double side = frame.height();
    profileSymbol(painter, topLeft + QPointF(side / 2, side / 2));
    return frame;
}

}  // namespace drafting
