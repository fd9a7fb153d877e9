/*
 * Paints one held drawing across its whole area on a white ground; setDrawing replaces the drawing
 * and requests a repaint. Without a draw function the widget stays white.
 */
#include "ui/Unit9/WheelPicture.h"

#include <QPainter>

#include "drawings/Rendering.h"

WheelPicture::WheelPicture(QWidget* parent, const char* name, const QRect& box) : QWidget(parent) {
    setObjectName(QString::fromUtf8(name));
    setGeometry(box);
}

void WheelPicture::setDrawing(drawings::Drawing drawing) {
    drawing_ = std::move(drawing);
    update();
}

void WheelPicture::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    if (drawing_.draw) drawings::paintDrawing(painter, drawing_, QRectF(rect()));
}
