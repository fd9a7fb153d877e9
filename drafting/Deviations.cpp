/*
 * Sets a nominal text and its two stacked deviations as one block, measuring all three first so
 * that the whole can be centred over the anchor.
 */
#include "drafting/Deviations.h"

#include "drafting/Lettering.h"

namespace drafting {

namespace {

constexpr double StackGap = 2;    // between the two deviations
constexpr double NominalGap = 3;  // between the nominal and the deviations

}  // namespace

QRectF deviationLabel(QPainter& painter, QPointF anchor, const QString& nominal,
                      const QString& upper, const QString& lower) {
    const QFont font = painter.font();
    const QRectF nominalBox = labelBox(font, nominal);
    const QRectF upperBox = labelBox(font, upper);
    const QRectF lowerBox = labelBox(font, lower);
    const double stackWidth = qMax(upperBox.width(), lowerBox.width());
    const double stackHeight = upperBox.height() + StackGap + lowerBox.height();
    // Widths of 20, 10 and 14 give 20 + 3 + 14 = 37, and the stack starts 23 from the left edge.
    const double width = nominalBox.width() + NominalGap + stackWidth;
    const double height = qMax(nominalBox.height(), stackHeight);
    const QRectF box(anchor.x() - width / 2, anchor.y() - height, width, height);

    drawLabel(painter, {box.left(), box.center().y()}, nominal, Qt::AlignLeft | Qt::AlignVCenter);
    const double stackLeft = box.left() + nominalBox.width() + NominalGap;
    // The deviations hang on the box's top and bottom edges, so a nominal taller than the stack
    // widens the gap between them beyond StackGap.
    drawLabel(painter, {stackLeft, box.top()}, upper, Qt::AlignLeft | Qt::AlignTop);
    drawLabel(painter, {stackLeft, box.bottom()}, lower, Qt::AlignLeft | Qt::AlignBottom);
    return box;
}

}  // namespace drafting
