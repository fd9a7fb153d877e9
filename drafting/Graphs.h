#pragma once

#include <QList>
#include <QPainter>
#include <QPointF>
#include <QRectF>
#include <QString>

// Small graphs of measurements over the teeth of a hob: thin axes with arrowheads, the
// tooth numbers along the horizontal axis, the readings as a thick curve or thick bars,
// and the spread that a tolerance limits as a dimension between two thin level lines.
namespace drafting {

struct Graph {
    QRectF plot;      // where the readings stand; the axes run along its left and bottom
    int count = 12;   // positions 1..count along the horizontal axis
    double low = 0;   // the reading at the bottom of the plot
    double high = 1;  // the reading at the top

    double x(double position) const;
    double y(double reading) const;
    QPointF at(double position, double reading) const { return {x(position), y(reading)}; }
};

// The two axes with arrowheads a little beyond the plot, and the numbers of `numbered`
// positions under the horizontal axis (in the painter's font); `valueLabel` stands left
// of the vertical axis's arrow, `positionLabel` under the horizontal one's.
void graphAxes(QPainter& painter, const Graph& graph, const QList<int>& numbered,
               const QString& valueLabel = {}, const QString& positionLabel = {});

// The readings of positions 1, 2, ... joined by a thick line, each marked with a dot.
void graphCurve(QPainter& painter, const Graph& graph, const QList<double>& readings);

// The readings of positions 1, 2, ... as thick upright bars standing on the horizontal axis;
// a whole `barWidth` keeps their edges sharp.
void graphBars(QPainter& painter, const Graph& graph, const QList<double>& readings,
               double barWidth = 4);

// The spread between two readings, each given as (position, reading): thin level lines
// from the tops of those readings to an upright dimension line at `dimensionX` (painter
// coordinates), and its text beside it, right of the line unless `textLeft`.
void graphSpread(QPainter& painter, const Graph& graph, QPointF first, QPointF second,
                 double dimensionX, const QString& markup, bool textLeft = false);

}  // namespace drafting
