#pragma once

#include <QFont>
#include <QPainter>
#include <QRectF>
#include <QString>
#include <functional>
#include <optional>

namespace drafting {

inline const QString LetteringFace = QStringLiteral("Liberation Sans");
inline constexpr double LargeLettering = 12;  // px, the large drawings
inline constexpr double SmallLettering = 10;  // px, the 200 x 117 pictures

QFont letteringFont(double pixelSize = LargeLettering);

// A label is written in a small markup: plain characters, and "_{...}" setting what the
// braces hold as a subscript, smaller and lower: "D_{ao}", "⌀d_{o}", "α_{xLo}", "3P_{xo}".
//
// Labels are placed by their ink: `align` says which point of the box around the
// letters actually drawn lies at `anchor` (Qt::AlignLeft | Qt::AlignBottom puts the
// box's bottom-left corner there; Qt::AlignBaseline puts the letters' baseline there, so
// that labels in a row stand on one line whatever their letters). `rotation` turns the label about the anchor,
// counter-clockwise in degrees (90 for a label reading upwards beside a vertical
// dimension line). The font is the painter's. Returns the box, in the painter's
// coordinates, before rotation.
QRectF drawLabel(QPainter& painter, QPointF anchor, const QString& markup,
                 Qt::Alignment align = Qt::AlignCenter, double rotation = 0);

// The same label with a white margin painted first, for a label standing on hatching.
QRectF drawClearedLabel(QPainter& painter, QPointF anchor, const QString& markup,
                        Qt::Alignment align = Qt::AlignCenter, double rotation = 0,
                        double margin = 2);

// The ink box the label would have with its anchor at the origin and no rotation.
QRectF labelBox(const QFont& font, const QString& markup, Qt::Alignment align = Qt::AlignCenter);

// Test seam. While a watch is set, every label drawn is reported with its ink box in the
// device's pixels, and its letters are drawn only when `drawLabels` is set, so that a test
// sees where the labels stand and what the drawing's lines alone look like.
struct LabelWatch {
    std::function<void(const QString& markup, const QRectF& deviceInk)> seen;
    bool drawLabels = true;
};
void setLabelWatchForTests(std::optional<LabelWatch> watch);

}  // namespace drafting
