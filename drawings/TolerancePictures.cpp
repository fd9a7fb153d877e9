/*
 * Wraps a draw function into a named tolerance drawing, supplies the leader and the measuring tip
 * that the pictures share, and joins four picture groups into one list.
 */
#include "drawings/TolerancePictures.h"

#include "drafting/Drafting.h"

namespace drawings {

Drawing tolerancePicture(const QString& picture, void (*draw)(QPainter&)) {
    return {QStringLiteral("tolerance/") + picture, TolerancePictureSize,
            [draw](QPainter& painter) {
                painter.setFont(drafting::letteringFont(drafting::SmallLettering));
                draw(painter);
            }};
}

void frameLeader(QPainter& painter, const QList<QPointF>& points) {
    // The arrowhead takes its direction from the last two points, so a shorter list draws nothing.
    if (points.size() < 2) return;
    painter.setPen(drafting::thinPen());
    painter.setBrush(Qt::NoBrush);
    painter.drawPolyline(points.constData(), static_cast<int>(points.size()));
    drafting::arrowhead(painter, points.last(), points[points.size() - 2]);
}

void measuringTip(QPainter& painter, QPointF contact, double angle, double length) {
    const QPointF along = drafting::direction(angle);
    const QPointF across(-along.y(), along.x());
    constexpr double point = 5;
    constexpr double halfWidth = 2;
    const QPointF shoulder = contact + along * point;
    // With length 34 the tip widens to 4 across over the first 5, then the stem runs straight to
    // 34; a length under 5 would fold the outline back.
    const QPolygonF tip(
        {contact, shoulder + across * halfWidth, contact + along * length + across * halfWidth,
         contact + along * length - across * halfWidth, shoulder - across * halfWidth});
    painter.setPen(drafting::thinPen());
    painter.setBrush(Qt::white);
    painter.drawPolygon(tip);
    // Keeps the white fill from spilling into the caller's next shapes.
    painter.setBrush(Qt::NoBrush);
}

std::vector<Drawing> toleranceDrawingsOfParameters1To10() {
    std::vector<Drawing> all;
    for (auto group : {sectionPictures, rakeFacePictures, flutePitchPictures, toothFormPictures}) {
        for (Drawing& drawing : group()) all.push_back(std::move(drawing));
    }
    return all;
}

}  // namespace drawings
