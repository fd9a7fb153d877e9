// Bar charts of the helix and engagement deviations read tooth by tooth: either the
// largest difference between neighbouring teeth or the whole spread is marked.
#include <QCoreApplication>
#include <QList>
#include <algorithm>
#include <cmath>

#include "drafting/Drafting.h"
#include "drawings/TolerancePictures.h"

namespace drawings {

namespace {

using namespace drafting;

const QRectF Plot(QPointF(26, 14), QPointF(152, 96));
constexpr double SpreadX = 167;  // the dimension line of the marked spread
constexpr double NumberSize = 9;

// Readings of ten teeth. Where the largest difference between neighbours is marked it
// lies between the last two, so that the lines of the spread pass over the other bars.
const QList<double> NeighbourReadings{6, 8, 7, 9, 8, 10, 8, 9, 14, 7};
const QList<double> TurnReadings{7, 9, 12, 10, 8, 5, 4, 6, 8, 11};
const QList<double> EngagementNeighbourReadings{9, 7, 10, 8, 9, 11, 9, 10, 15, 8};
const QList<double> EngagementReadings{10, 8, 6, 9, 12, 13, 11, 7, 5, 9};

Graph chartOf(int count) {
    return {Plot, count, 0, 16};
}

void drawChart(QPainter& p, const Graph& graph, const QList<double>& readings,
               const QList<int>& numbered, double barWidth) {
    graphBars(p, graph, readings, barWidth);
    const QFont lettering = p.font();
    p.setFont(letteringFont(NumberSize));
    graphAxes(p, graph, numbered, QCoreApplication::translate("Drawings", "мкм"));
    p.setFont(lettering);
}

QList<int> everyPosition(int count) {
    QList<int> all;
    for (int i = 1; i <= count; ++i) all << i;
    return all;
}

// The two neighbours that differ most, marked by a dimension beside the chart.
void drawNeighbourChart(QPainter& p, const QList<double>& r, const QString& markup) {
    const Graph graph = chartOf(r.size());
    drawChart(p, graph, r, everyPosition(r.size()), 4);
    qsizetype widest = 1;
    for (qsizetype i = 1; i < r.size(); ++i) {
        if (std::abs(r[i] - r[i - 1]) > std::abs(r[widest] - r[widest - 1])) widest = i;
    }
    graphSpread(p, graph, {double(widest), r[widest - 1]}, {double(widest + 1), r[widest]}, SpreadX,
                markup);
}

// The highest and the lowest reading, marked by a dimension beside the chart.
void drawSpreadChart(QPainter& p, const Graph& graph, const QList<double>& r,
                     const QList<int>& numbered, double barWidth, const QString& markup) {
    drawChart(p, graph, r, numbered, barWidth);
    const auto high = std::max_element(r.begin(), r.end()) - r.begin();
    const auto low = std::min_element(r.begin(), r.end()) - r.begin();
    graphSpread(p, graph, {double(high + 1), r[high]}, {double(low + 1), r[low]}, SpreadX, markup);
}

void drawHelixToothToTooth(QPainter& p) {
    drawNeighbourChart(p, NeighbourReadings, QStringLiteral("f_{h10}"));
}

void drawHelixOneTurn(QPainter& p) {
    const QList<double>& r = TurnReadings;
    drawSpreadChart(p, chartOf(r.size()), r, everyPosition(r.size()), 4, QStringLiteral("f_{h0}"));
}

// Three turns of ten teeth: the readings wander from turn to turn; the turns are parted
// by dashed lines and numbered above the bars.
void drawHelixThreeTurns(QPainter& p) {
    constexpr int teeth = 10;
    constexpr int turns = 3;
    QList<double> r;
    for (int i = 0; i < turns * teeth; ++i) {
        r << 7 + 3.5 * std::sin(2 * M_PI * i / (turns * teeth)) + TurnReadings[i % teeth] / 4 - 1.5;
    }
    const Graph graph = chartOf(r.size());
    drawSpreadChart(p, graph, r, {1, 10, 20, 30}, 2, QStringLiteral("f_{h30}"));
    for (int turn = 0; turn < turns; ++turn) {
        const double middle = graph.x(turn * teeth + (teeth + 1) / 2.0);
        drawLabel(p, {middle, Plot.top() - 2}, QCoreApplication::translate("Drawings", "%1-й").arg(turn + 1),
                  Qt::AlignHCenter | Qt::AlignBottom);
        if (turn == 0) continue;
        const double between = graph.x(turn * teeth + 0.5);
        p.setPen(dashedPen());
        p.drawLine(QPointF(between, Plot.top() - 8), QPointF(between, Plot.bottom()));
    }
}

void drawEngagementToothToTooth(QPainter& p) {
    drawNeighbourChart(p, EngagementNeighbourReadings, QStringLiteral("F_{Pb10}"));
}

void drawEngagementSpread(QPainter& p) {
    const QList<double>& r = EngagementReadings;
    drawSpreadChart(p, chartOf(r.size()), r, everyPosition(r.size()), 4, QStringLiteral("F_{Pb0}"));
}

}  // namespace

std::vector<Drawing> axialDeviationCharts() {
    return {tolerancePicture(QStringLiteral("Image16"), drawHelixToothToTooth),
            tolerancePicture(QStringLiteral("Image18"), drawHelixOneTurn),
            tolerancePicture(QStringLiteral("Image20"), drawHelixThreeTurns),
            tolerancePicture(QStringLiteral("Image22"), drawEngagementToothToTooth),
            tolerancePicture(QStringLiteral("Image24"), drawEngagementSpread)};
}

}  // namespace drawings
