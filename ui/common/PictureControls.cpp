/*
 * Shows a drawing from a list of pixmaps keyed by device pixel ratio, which painting and prepare()
 * both fill through painted().
 */
#include "ui/common/PictureControls.h"

#include <QPainter>

#include "drawings/Rendering.h"

// Only a reference to the drawing is kept, so it must outlive the control.
DrawingPicture::DrawingPicture(QWidget* parent, const char* name, const QRect& box,
                               const drawings::Drawing& drawing)
    : QWidget(parent), drawing_(drawing) {
    setObjectName(QString::fromLatin1(name));
    setGeometry(box);
}

// A later call with a new ratio may move the vector's elements, so use the returned reference at
// once.
const QPixmap& DrawingPicture::painted(qreal ratio) {
    for (const QPixmap& pixmap : painted_) {
        if (pixmap.devicePixelRatio() == ratio) return pixmap;
    }
    return painted_.emplace_back(QPixmap::fromImage(drawings::renderDrawing(drawing_, ratio)));
}

void DrawingPicture::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawPixmap(0, 0, painted(devicePixelRatioF()));
}
