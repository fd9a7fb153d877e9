#include "drawings/Rendering.h"

#include <QPainter>

namespace drawings {

QImage renderDrawing(const Drawing& drawing) {
    // Painted in colour and turned to grey afterwards: the raster engine paints
    // antialiased text on RGB only.
    QImage canvas(drawing.size, QImage::Format_RGB32);
    canvas.fill(Qt::white);
    {
        QPainter painter(&canvas);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::TextAntialiasing);
        // Whole coordinates fall on pixel centres, so level and upright thin lines stay
        // one pixel wide, also in the print twin.
        painter.translate(0.5, 0.5);
        drawing.draw(painter);
    }
    return canvas.convertToFormat(QImage::Format_Grayscale8);
}

QImage printBitmap(const QImage& grey) {
    QImage mono(grey.size(), QImage::Format_Mono);
    mono.setColorTable({qRgb(0, 0, 0), qRgb(255, 255, 255)});
    for (int y = 0; y < grey.height(); ++y) {
        const uchar* line = grey.constScanLine(y);
        for (int x = 0; x < grey.width(); ++x)
            mono.setPixel(x, y, line[x] < PrintThreshold ? 0 : 1);
    }
    return mono;
}

}  // namespace drawings
