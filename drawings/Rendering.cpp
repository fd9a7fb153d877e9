#include "drawings/Rendering.h"

namespace drawings {

void paintDrawing(QPainter& painter, const Drawing& drawing, const QRectF& target) {
    painter.save();
    painter.translate(target.topLeft());
    painter.scale(target.width() / drawing.size.width(),
                  target.height() / drawing.size.height());
    painter.setClipRect(QRectF(QPointF(0, 0), drawing.size), Qt::IntersectClip);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    // Every drawing begins with the pens and brush of a fresh painter.
    painter.setPen(QPen());
    painter.setBrush(Qt::NoBrush);
    // Whole coordinates fall on pixel centres, so level and upright thin lines stay one
    // pixel wide, and on paper the lines lie where the pixels did.
    painter.translate(0.5, 0.5);
    drawing.draw(painter);
    painter.restore();
}

QImage renderDrawing(const Drawing& drawing, qreal ratio) {
    // Painted in colour and turned to grey afterwards: the raster engine paints
    // antialiased text on RGB only.
    QImage canvas(drawing.size * ratio, QImage::Format_RGB32);
    canvas.setDevicePixelRatio(ratio);
    canvas.fill(Qt::white);
    {
        QPainter painter(&canvas);
        paintDrawing(painter, drawing, QRectF(QPointF(0, 0), drawing.size));
    }
    QImage grey = canvas.convertToFormat(QImage::Format_Grayscale8);
    grey.setDevicePixelRatio(ratio);
    return grey;
}

}  // namespace drawings
