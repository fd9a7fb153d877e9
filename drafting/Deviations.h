#pragma once

#include <QPainter>
#include <QPointF>
#include <QRectF>
#include <QString>

namespace drafting {

// A dimension's text with its limit deviations, as a drawing writes "3P_{x0}" followed
// by the upper deviation above the lower one. `anchor` is the
// bottom centre of the whole text (where a level dimension line's text stands); returns
// the text's box.
QRectF deviationLabel(QPainter& painter, QPointF anchor, const QString& nominal,
                      const QString& upper, const QString& lower);

}  // namespace drafting
