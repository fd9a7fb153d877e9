/*
 * Strokes parallel lines right across the area's bounding box and lets the clip cut them to shape.
 */
#include "drafting/Hatching.h"

#include <cmath>

#include "drafting/Dimensions.h"
#include "drafting/Pens.h"

namespace drafting {

void hatch(QPainter& painter, const QPainterPath& area, double angle, double spacing) {
    const QRectF bounds = area.boundingRect();
    const QPointF centre = bounds.center();
    // Half the diagonal covers the box at every angle: 30 by 40 gives 25, plus one spacing.
    // Spacing must be positive, or the loop never ends.
    const double reach = std::hypot(bounds.width(), bounds.height()) / 2 + spacing;
    const QPointF along = direction(angle);
    const QPointF across(-along.y(), along.x());
    painter.save();
    painter.setClipPath(area, Qt::IntersectClip);
    painter.setPen(thinPen());
    for (double d = -reach; d <= reach; d += spacing) {
        const QPointF middle = centre + across * d;
        painter.drawLine(middle - along * reach, middle + along * reach);
    }
    painter.restore();
}

}  // namespace drafting
