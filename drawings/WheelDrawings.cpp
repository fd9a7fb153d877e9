/*
 * Paints two drawings from a wheel's generation results: its tooth spaces in section, and a
 * two-panel chart of flank deviations. The two public functions return a Drawing made of a name, a
 * size and a callback, and the geometry is worked out when that callback runs. Both painters first
 * measure the data, fit a scale to the fixed size, then draw reference lines before the generated
 * profile so that the profile lies on top. Section points reach pixels through a View; the chart
 * does its own scaling.
 */
#include "drawings/WheelDrawings.h"

#include <QCoreApplication>

#include "numbertext/DecimalSign.h"

#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <numbers>

#include "drafting/Drafting.h"
#include "generation/WheelOutline.h"
#include "numbertext/NumberWriting.h"

namespace drawings {
namespace {

using namespace drafting;

constexpr double Margin = 8;
constexpr double LabelColumn = 118;  // right of the spaces, for the circles' names
constexpr double LabelStep = 15;     // between two names' baselines at least
constexpr int ArcSteps = 64;
constexpr int InvoluteSteps = 48;

QString number(double value, int places) {
    return QString::fromStdString(numtext::Shown(numtext::SheetNumberFormat(value, places)));
}

// Millimetres of the wheel's section (y up, centre at the origin) to the drawing's pixels.
struct View {
    // The point (left, top) lands on pixel `origin`. One scale serves both axes, so circles stay
    // round.
    double left = 0;
    double top = 0;
    double scale = 1;
    QPointF origin;

    QPointF operator()(double x, double y) const {
        return origin + QPointF((x - left) * scale, (top - y) * scale);
    }
    // The angle is measured from the upward y axis, positive to the right, so 0 is the top of the
    // wheel. angleOf passes x before y to atan2 to match: point (5, 5) gives a quarter of pi.
    QPointF polar(double radius, double angle) const {
        return (*this)(radius * std::sin(angle), radius * std::cos(angle));
    }
};

struct Circle {
    double radius;
    QString markup;
    QPen pen;
};

// Starts at i = 1 because the path must already stand at `from`. When `to` is less than `from` the
// arc runs the other way.
void addArc(QPainterPath& path, const View& view, double radius, double from, double to) {
    for (int i = 1; i <= ArcSteps; ++i)
        path.lineTo(view.polar(radius, from + (to - from) * i / ArcSteps));
}

double angleOf(design::ProfilePoint p) {
    return std::atan2(p.x, p.y);
}

// The outline must hold at least one piece, since its first point comes from front(). Only the end
// of a line is added, so a piece has to start where the one before it ended; a gap would be
// bridged by a straight line.
QPainterPath outlinePath(const design::ProfileOutline& outline, const View& view) {
    QPainterPath path(view(outline.pieces.front().start.x, outline.pieces.front().start.y));
    for (const design::OutlinePiece& piece : outline.pieces) {
        if (piece.kind == design::OutlinePiece::Line) {
            path.lineTo(view(piece.end.x, piece.end.y));
            continue;
        }
        addArc(path, view, piece.radius, angleOf(piece.start), angleOf(piece.end));
    }
    return path;
}

// The 20 degree involute of one side of the space about `middle`, of the thickness the
// generated side has on the reference circle, from the base circle (or the root) to the tip.
QPainterPath nominalFlank(const generation::Wheel& wheel, double referenceAngle, double middle,
                          double side, double from, const View& view) {
    QPainterPath path;
    for (int i = 0; i <= InvoluteSteps; ++i) {
        const double radius = from + (wheel.tip() - from) * i / InvoluteSteps;
        const double angle = wheel.nominalFlankAngle(referenceAngle, radius);
        // `side` is 1 or -1 and mirrors the flank about `middle`.
        const QPointF p = view.polar(radius, middle + side * angle);
        if (i == 0)
            path.moveTo(p);
        else
            path.lineTo(p);
    }
    return path;
}

void drawSpaces(QPainter& painter, const design::HobDesign& d, const generation::WheelResult& w) {
    const generation::Wheel wheel = generation::WheelOf(d);
    const design::ProfileOutline outline =
        generation::WheelSpacesOutline(wheel, w, WheelSpacesShown);
    std::vector<Circle> circles = {
        {wheel.tip(), "⌀d_{a} " + number(2 * wheel.tip(), 3), thinPen()},
        {wheel.reference(), "⌀d " + number(2 * wheel.reference(), 3), dashDotPen()},
        {w.FormDiameter / 2, "⌀d_{Nf} " + number(w.FormDiameter, 3), dashedPen()},
        {w.BaseDiameter / 2, "⌀d_{b} " + number(w.BaseDiameter, 3), dashedPen()},
        {w.RootDiameter / 2, "⌀d_{f} " + number(w.RootDiameter, 3), thinPen()},
    };
    std::stable_sort(circles.begin(), circles.end(),
                     [](const Circle& a, const Circle& b) { return a.radius > b.radius; });
    // The circles run a little beyond the spaces; the view takes in the outline and them.
    const double half = (WheelSpacesShown / 2.0 + 0.15) * wheel.pitchAngle();
    double left = outline.left, right = outline.right, top = wheel.tip(), bottom = top;
    for (const design::OutlinePiece& p : outline.pieces)
        for (design::ProfilePoint q : {p.start, p.end}) bottom = std::min(bottom, q.y);
    for (const Circle& c : circles) {
        // An arc about the top of the wheel is lowest at its ends, so the cosine bounds it below;
        // the sine bounds its sides while `half` is under a quarter turn.
        bottom = std::min(bottom, c.radius * std::cos(half));
        left = std::min(left, -c.radius * std::sin(half));
        right = std::max(right, c.radius * std::sin(half));
    }
    const QSize size = WheelSpacesSize;
    const double width = size.width() - 2 * Margin - LabelColumn;
    const double height = size.height() - 2 * Margin - LabelStep;
    View view;
    view.left = left;
    view.top = top;
    // The tighter direction sets the scale. Spare height is split above and below; spare width
    // stays on the right, beside the labels.
    view.scale = std::min(width / (right - left), height / (top - bottom));
    view.origin = QPointF(Margin, Margin + LabelStep + (height - (top - bottom) * view.scale) / 2);

    for (const Circle& c : circles) {
        QPainterPath arc(view.polar(c.radius, -half));
        addArc(arc, view, c.radius, -half, half);
        painter.setPen(c.pen);
        painter.drawPath(arc);
    }
    painter.setPen(dashedPen());
    // An involute does not exist inside its base circle, so the flank starts at the larger of the
    // base and root radii.
    const double from = std::max(wheel.nominalBase(), w.RootDiameter / 2);
    for (int k = 0; k < WheelSpacesShown; ++k) {
        // Centres the spaces on the vertical: k = 0, 1, 2 give -1, 0 and 1 pitch angles.
        const double middle = (k - (WheelSpacesShown - 1) / 2.0) * wheel.pitchAngle();
        painter.drawPath(nominalFlank(wheel, w.rightOutline.referenceAngle, middle, 1, from, view));
        painter.drawPath(nominalFlank(wheel, w.leftOutline.referenceAngle, middle, -1, from, view));
    }
    painter.setPen(thickPen());
    painter.drawPath(outlinePath(outline, view));

    // The names in a column right of the circles, in the circles' order from the tip down,
    // each on a thin leader from its circle's end.
    painter.setFont(letteringFont());
    const double labelX = size.width() - Margin - LabelColumn + 14;
    double lowest = -INFINITY;
    painter.setPen(thinPen());
    for (const Circle& c : circles) {
        const QPointF end = view.polar(c.radius, half);
        // Names are only pushed down, never up, which is why the circles were sorted from the
        // largest. Ends at 40, 44 and 90 pixels give names at 40, 55 and 90.
        const double y = std::max(end.y(), lowest + LabelStep);
        lowest = y;
        painter.drawLine(end, QPointF(labelX - 3, y));
        drawLabel(painter, QPointF(labelX, y), c.markup, Qt::AlignLeft | Qt::AlignVCenter);
    }
}

// A step of 1, 2 or 5 times a power of ten that `span` holds about twice.
double niceStep(double span) {
    // Span 7 gives raw 3.5 and a step of 5; span 14 gives raw 7, past 5, so the last return gives
    // 10. The lower bound of 1e-3 matters for a zero span, which would otherwise make the step 0,
    // and drawChart divides by it.
    const double raw = std::max(span, 1e-3) / 2;
    const double power = std::pow(10, std::floor(std::log10(raw)));
    for (double m : {1.0, 2.0, 5.0})
        if (m * power >= raw) return m * power;
    return 10 * power;
}

// Each roll value needs a deviation at the same index. Roll `from` lies on bottomY and longer
// rolls lie above it, since pixel y grows downwards.
void drawTrace(QPainter& painter, const generation::FlankProfile& p, double centre,
               double perMicrometre, double bottomY, double perMillimetre, double from) {
    QPainterPath path;
    for (std::size_t i = 0; i < p.roll.size(); ++i) {
        const QPointF q(centre + p.deviation[i] * perMicrometre,
                        bottomY - (p.roll[i] - from) * perMillimetre);
        if (i == 0)
            path.moveTo(q);
        else
            path.lineTo(q);
    }
    painter.drawPath(path);
}

void drawChart(QPainter& painter, const generation::WheelResult& flat,
               const generation::WheelResult& thread) {
    const QSize size = ProfileChartSize;
    // Both panels take their range from the thread's right flank, so its roll must not be empty
    // and its ends must differ, or perMillimetre would divide by zero.
    const double from = thread.right.roll.front();
    const double to = thread.right.roll.back();
    double largest = 0;
    for (const generation::WheelResult* w : {&flat, &thread})
        for (const generation::FlankProfile* p : {&w->right, &w->left})
            for (double v : p->deviation) largest = std::max(largest, std::fabs(v));
    const double step = niceStep(largest);
    // niceStep returns at least half of `largest`, so two steps cover the deviations of all four
    // profiles: 7 gives step 5 and reach 10.
    const double reach = 2 * step;  // micrometres from the zero line to a panel's edge
    const double panel = (size.width() - 3 * Margin) / 2;
    const double topY = 34;
    const double bottomY = size.height() - 100;
    const double perMillimetre = (bottomY - topY) / (to - from);
    // The 10 pixels keep the outermost grid lines inside the panel: a panel is 178 pixels wide, so
    // the reach takes 79 on each side of the zero line.
    const double perMicrometre = (panel / 2 - 10) / reach;

    painter.setFont(letteringFont());
    const struct {
        const char* title;
        const generation::FlankProfile& flat;
        const generation::FlankProfile& thread;
    } flanks[] = {{QT_TRANSLATE_NOOP("WheelDrawings", "Правый профиль"), flat.right, thread.right},
                  {QT_TRANSLATE_NOOP("WheelDrawings", "Левый профиль"), flat.left, thread.left}};
    for (int k = 0; k < 2; ++k) {
        const double x0 = Margin + k * (panel + Margin);
        const double centre = x0 + panel / 2;
        painter.setPen(thinPen());
        drawLabel(painter, QPointF(centre, 14),
                  QCoreApplication::translate("WheelDrawings", flanks[k].title),
                  Qt::AlignHCenter | Qt::AlignVCenter);
        // The evaluation range's ends and the grid of the deviation's steps.
        for (double y : {topY, bottomY}) painter.drawLine(QPointF(x0, y), QPointF(x0 + panel, y));
        // Five grid lines, of which -2, 0 and 2 get numbers: at step 5 these are -10, 0 and 10.
        for (int i = -2; i <= 2; ++i) {
            const double x = centre + i * step * perMicrometre;
            painter.setPen(i == 0 ? dashDotPen() : dashedPen());
            painter.drawLine(QPointF(x, topY - 6), QPointF(x, bottomY + 6));
            painter.setPen(thinPen());
            if (i % 2 == 0)
                drawLabel(painter, QPointF(x, bottomY + 18), number(i * step, step < 1 ? 1 : 0),
                          Qt::AlignHCenter | Qt::AlignVCenter);
        }
        painter.setPen(dashedPen());
        drawTrace(painter, flanks[k].flat, centre, perMicrometre, bottomY, perMillimetre, from);
        painter.setPen(thickPen());
        drawTrace(painter, flanks[k].thread, centre, perMicrometre, bottomY, perMillimetre, from);
        painter.setPen(thinPen());
        const generation::FlankProfile& t = flanks[k].thread;
        drawLabel(painter, QPointF(x0 + 4, bottomY + 36),
                  "F_{α} " + number(t.total, 2) + "  f_{fα} " + number(t.form, 2),
                  Qt::AlignLeft | Qt::AlignVCenter);
        drawLabel(painter, QPointF(x0 + 4, bottomY + 52), "f_{Hα} " + number(t.slope, 2),
                  Qt::AlignLeft | Qt::AlignVCenter);
    }
    painter.setPen(thinPen());
    drawLabel(painter, QPointF(size.width() / 2.0, size.height() - 22),
              QCoreApplication::translate("WheelDrawings", "развертка L от %1 до %2 мм снизу вверх")
                  .arg(number(from, 2), number(to, 2)),
              Qt::AlignHCenter | Qt::AlignVCenter);
    drawLabel(painter, QPointF(size.width() / 2.0, size.height() - 7),
              QCoreApplication::translate("WheelDrawings", "отклонение, мкм; ── виток фрезы, - - рейка"),
              Qt::AlignHCenter | Qt::AlignVCenter);
}

}  // namespace

// The callback captures its own copies of both arguments, so it does not need the caller's objects
// to outlive it.
Drawing wheelSpacesDrawing(const design::HobDesign& design, const generation::WheelResult& thread) {
    return {QStringLiteral("wheel-spaces"), WheelSpacesSize,
            [design, thread](QPainter& painter) { drawSpaces(painter, design, thread); }};
}

// Both results have the same type, so swapping them still compiles but exchanges the line styles
// and takes the roll range and the printed deviations from the wrong one.
Drawing profileChartDrawing(const generation::WheelResult& flat,
                            const generation::WheelResult& thread) {
    return {QStringLiteral("wheel-profile-chart"), ProfileChartSize,
            [flat, thread](QPainter& painter) { drawChart(painter, flat, thread); }};
}

}  // namespace drawings
