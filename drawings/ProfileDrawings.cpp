// The hob tooth in the normal section and in the axial section for the tooth profile
// window: a fragment of the cut hob body with its teeth standing up from it.
#include <QPainterPath>
#include <algorithm>
#include <cmath>

#include "drafting/Drafting.h"
#include "drawings/Drawing.h"

namespace drawings {

namespace {

using namespace drafting;

const QSize ProfileSize(245, 208);

// The tips and roots are rounded about as the sheet's radii stand to the pitch, large
// enough to be seen as rounds at the drawing's own size.
constexpr double TipRounding = 10;
constexpr double RootRounding = 8;

double tanDegrees(double degrees) {
    return std::tan(degrees * M_PI / 180);
}

// A row of teeth on the body: the heights of the pitch line, the tips and the roots,
// and for each tooth where its flanks cross the pitch line and how steep they are.
struct Tooth {
    double left;  // x of the left flank on the pitch line
    double right;
    double leftAngle;  // of the flank from the upright, degrees
    double rightAngle;
};

struct Section {
    double pitchY;
    double tipY;
    double rootY;
    double bottomY;
    double tipRounding;
    double rootRounding;
    std::vector<Tooth> teeth;
    double leftEdge = 4;
    double rightEdge = ProfileSize.width() - 5;

    double tipLeft(const Tooth& t) const {
        return t.left + (pitchY - tipY) * tanDegrees(t.leftAngle);
    }
    double tipRight(const Tooth& t) const {
        return t.right - (pitchY - tipY) * tanDegrees(t.rightAngle);
    }
    double rootLeft(const Tooth& t) const {
        return t.left - (rootY - pitchY) * tanDegrees(t.leftAngle);
    }
    double rootRight(const Tooth& t) const {
        return t.right + (rootY - pitchY) * tanDegrees(t.rightAngle);
    }

    // The profile from the left edge to the right one; a tooth cut by an edge keeps
    // what lies inside.
    QList<Corner> profile() const {
        QList<Corner> corners;
        for (const Tooth& t : teeth) {
            corners.append({{rootLeft(t), rootY}, rootRounding});
            corners.append({{tipLeft(t), tipY}, tipRounding});
            corners.append({{tipRight(t), tipY}, tipRounding});
            corners.append({{rootRight(t), rootY}, rootRounding});
        }
        clipAtEdge(corners, leftEdge, true);
        std::reverse(corners.begin(), corners.end());
        clipAtEdge(corners, rightEdge, false);
        std::reverse(corners.begin(), corners.end());
        return corners;
    }

    // Makes the outline begin on the edge: the root carried out to it, or the side that
    // crosses it cut there.
    void clipAtEdge(QList<Corner>& corners, double edge, bool left) const {
        auto outside = [&](const Corner& c) { return left ? c.at.x() <= edge : c.at.x() >= edge; };
        if (!outside(corners.first())) {
            corners.prepend({{edge, rootY}, 0});
            return;
        }
        while (corners.size() > 2 && outside(corners[1])) corners.removeFirst();
        const QPointF out = corners[0].at;
        const QPointF in = corners[1].at;
        corners[0] = {out + (in - out) * ((edge - out.x()) / (in.x() - out.x())), 0};
    }
};

qsizetype cornerAt(const QList<Corner>& corners, QPointF at) {
    for (qsizetype i = 0; i < corners.size(); ++i) {
        if (QLineF(corners[i].at, at).length() < 0.01) return i;
    }
    return 0;
}

// The cut body: hatched, the profile in thick lines, the three cut edges as break lines,
// the pitch line dash-dot across.
void drawSection(QPainter& p, const Section& s) {
    const QList<Corner> corners = s.profile();
    const QPainterPath profile = roundedPath(corners);
    QPainterPath body = profile;
    body.lineTo(s.rightEdge, s.bottomY);
    body.lineTo(s.leftEdge, s.bottomY);
    body.closeSubpath();
    hatch(p, body);
    p.setPen(thickPen());
    p.setBrush(Qt::NoBrush);
    p.drawPath(profile);
    breakLine(p, corners.first().at, {s.leftEdge, s.bottomY});
    breakLine(p, {s.leftEdge, s.bottomY}, {s.rightEdge, s.bottomY});
    breakLine(p, corners.last().at, {s.rightEdge, s.bottomY});
    p.setPen(dashDotPen());
    p.drawLine(QPointF(1, s.pitchY), QPointF(ProfileSize.width() - 2, s.pitchY));
}

// Between a flank angle's text and the extension line beside it: the hinted letters spread a
// pixel past their outlines' box, and two white pixels are left at the window's size.
constexpr double LabelGap = 5;

// The angle of a flank from the upright through its pitch point, with the flank carried
// on thinly past the tip. `sign` -1 for a left flank (leaning right), +1 for a right one.
void flankAngle(QPainter& p, const Section& s, QPointF pitchPoint, double angle, double sign,
                double radius, const QString& markup, QPointF labelAt, Qt::Alignment align) {
    const double flank = 90 + sign * angle;
    p.setPen(thinPen());
    p.drawLine(pitchPoint, pitchPoint - QPointF(0, radius + 6));
    const QPointF tip(pitchPoint.x() - sign * (pitchPoint.y() - s.tipY) * tanDegrees(angle),
                      s.tipY);
    p.drawLine(tip, polar(pitchPoint, radius + 5, flank));
    angleDimension(p, pitchPoint, radius, 90, flank, markup, labelAt, align);
}

// Normal section: two teeth of the basic rack profile.
constexpr double NormalAngle = 20;

Section normalSection() {
    const double pitch = 100;
    const double half = pitch / 4;
    Section s{130, 98, 158, 186, TipRounding, RootRounding, {}};
    for (double centre : {72.0, 172.0}) {
        s.teeth.push_back({centre - half, centre + half, NormalAngle, NormalAngle});
    }
    return s;
}

void drawNormalSection(QPainter& p) {
    const Section s = normalSection();
    drawSection(p, s);
    const Tooth& first = s.teeth[0];
    const Tooth& second = s.teeth[1];
    const QList<Corner> corners = s.profile();

    p.setFont(letteringFont());
    // The pitch and the thickness on the pitch line, chained on one line above the
    // teeth, clear of the pitch line and of the hatching.
    const double chainOffset = 76;
    linearDimension(p, {first.left, s.pitchY}, {second.left, s.pitchY}, chainOffset,
                    QStringLiteral("P_{no}"));
    linearDimension(p, {second.left, s.pitchY}, {second.right, s.pitchY}, chainOffset,
                    QStringLiteral("S_{no}"));
    // The flank angles over the tips, under the chain.
    constexpr double angleRadius = 54;
    flankAngle(p, s, {first.left, s.pitchY}, NormalAngle, -1, angleRadius, QStringLiteral("20°"),
               {first.left - LabelGap, s.pitchY - angleRadius - 2}, Qt::AlignRight | Qt::AlignVCenter);
    flankAngle(p, s, {second.right, s.pitchY}, NormalAngle, +1, angleRadius,
               QStringLiteral("20°"), {second.right + LabelGap, s.pitchY - angleRadius - 2},
               Qt::AlignLeft | Qt::AlignVCenter);

    projectedDimension(p, {s.tipLeft(first), s.tipY}, {first.left, s.pitchY}, 90, {18, 0},
                       QStringLiteral("h_{ao}"));
    // The full height's text above the pitch line that crosses its dimension line.
    projectedDimension(p, {s.tipRight(second), s.tipY}, {s.rootRight(second) + 8, s.rootY}, 90,
                       {229, 0}, QStringLiteral("h_{o}"), {.at = 0.27});

    // Both radii in the gap between the teeth.
    leader(p, roundingMiddle(corners, cornerAt(corners, {s.tipRight(first), s.tipY})),
           {108, s.tipY - 11}, QStringLiteral("ρ_{ao}"));
    leader(p, roundingMiddle(corners, cornerAt(corners, {s.rootRight(first), s.rootY})),
           {114, s.pitchY - 18}, QStringLiteral("ρ_{fo}"));
}

// Axial section: one whole tooth between the flanks of its neighbours; the flanks lean
// unequally.
constexpr double LeftAxialAngle = 18;
constexpr double RightAxialAngle = 22;
constexpr double AxialAngleRadius = 54;

Section axialSection() {
    const double pitch = 110;
    const double half = pitch / 4;
    Section s{128, 98, 154, 182, TipRounding, RootRounding, {}};
    for (double centre : {12.5, 122.5, 232.5}) {
        s.teeth.push_back({centre - half, centre + half, LeftAxialAngle, RightAxialAngle});
    }
    return s;
}

void drawAxialSection(QPainter& p) {
    const Section s = axialSection();
    drawSection(p, s);
    const Tooth& tooth = s.teeth[1];
    const Tooth& next = s.teeth[2];

    p.setFont(letteringFont());
    linearDimension(p, {tooth.left, s.pitchY}, {next.left, s.pitchY}, s.pitchY - 46,
                    QStringLiteral("P_{xo}"));
    flankAngle(p, s, {tooth.left, s.pitchY}, LeftAxialAngle, -1, AxialAngleRadius,
               QStringLiteral("α_{xLo}"),
               {tooth.left - LabelGap, s.pitchY - 56}, Qt::AlignRight | Qt::AlignVCenter);
    flankAngle(p, s, {tooth.right, s.pitchY}, RightAxialAngle, +1, AxialAngleRadius,
               QStringLiteral("α_{xRo}"),
               {tooth.right + LabelGap, s.pitchY - 56}, Qt::AlignLeft | Qt::AlignVCenter);
}

}  // namespace

std::vector<Drawing> profileDrawings() {
    return {{NormalSectionDrawing, ProfileSize, drawNormalSection},
            {AxialSectionDrawing, ProfileSize, drawAxialSection}};
}

}  // namespace drawings
