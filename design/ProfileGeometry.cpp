#include "ProfileGeometry.h"

#include <cmath>

#include "Numerics.h"

namespace design {
namespace {

// What a straight stretch of the sharp outline is; the rounding of its two corners has to
// fit on it.
// The half spaces at the ends are measured doubled, as the spaces they are halves of.
enum class Stretch { TipFlat, RootFlat, HalfRootFlat, Flank, Body };

// A corner of the sharp outline, rounded with `radius` (0: left sharp), and the stretch
// that leaves it for the next corner.
struct Corner {
    ProfilePoint at;
    double radius;
    Stretch next;
};

struct Direction {
    double x;
    double y;
};

Direction UnitFrom(ProfilePoint a, ProfilePoint b) {
    const double length = std::hypot(b.x - a.x, b.y - a.y);
    return {(b.x - a.x) / length, (b.y - a.y) / length};
}

// The sharp outline: along the teeth from the left, then down, back along the body's base
// and up to the start.
std::vector<Corner> SharpCorners(const SectionTooth& t, int teeth, double left, double right) {
    const double leftRun = std::tan(t.leftAngle);
    const double rightRun = std::tan(t.rightAngle);
    const double base = -t.rootHeight - (t.addendum + t.rootHeight);
    std::vector<Corner> corners;
    corners.push_back({{left, -t.rootHeight}, 0.0, Stretch::HalfRootFlat});
    for (int i = 0; i < teeth; ++i) {
        const double middle = (i - teeth / 2) * t.pitch;
        const double leftFlank = middle - t.thickness / 2;
        const double rightFlank = middle + t.thickness / 2;
        corners.push_back(
            {{leftFlank - t.rootHeight * leftRun, -t.rootHeight}, t.rootRadius, Stretch::Flank});
        corners.push_back(
            {{leftFlank + t.addendum * leftRun, t.addendum}, t.tipRadius, Stretch::TipFlat});
        corners.push_back(
            {{rightFlank - t.addendum * rightRun, t.addendum}, t.tipRadius, Stretch::Flank});
        corners.push_back({{rightFlank + t.rootHeight * rightRun, -t.rootHeight},
                           t.rootRadius,
                           i + 1 < teeth ? Stretch::RootFlat : Stretch::HalfRootFlat});
    }
    corners.push_back({{right, -t.rootHeight}, 0.0, Stretch::Body});
    corners.push_back({{right, base}, 0.0, Stretch::Body});
    corners.push_back({{left, base}, 0.0, Stretch::Body});
    return corners;
}

// How far from the corner along each of its stretches the rounding arc starts.
double TangentLength(const std::vector<Corner>& corners, std::size_t k) {
    const std::size_t n = corners.size();
    const Corner& c = corners[k];
    if (c.radius == 0.0) return 0.0;
    const Direction in = UnitFrom(corners[(k + n - 1) % n].at, c.at);
    const Direction out = UnitFrom(c.at, corners[(k + 1) % n].at);
    const double turn =
        std::atan2(std::fabs(in.x * out.y - in.y * out.x), in.x * out.x + in.y * out.y);
    return c.radius * std::tan(turn / 2);
}

// Why the roundings do not fit on a stretch `available` long, or nothing when they do.
OutlineProblem FitProblem(const SectionTooth& t, Stretch stretch, double available, double needed) {
    if (needed <= available) return {};
    const bool rootFlat = stretch == Stretch::RootFlat || stretch == Stretch::HalfRootFlat;
    OutlineProblem::Code code = OutlineProblem::RadiiTooLarge;
    if (available < 0 && stretch == Stretch::TipFlat) {
        code = OutlineProblem::FlanksMeetBelowTip;
    } else if (available < 0 && rootFlat) {
        code = OutlineProblem::FlanksMeetAboveRoot;
    } else if (stretch == Stretch::TipFlat) {
        code = OutlineProblem::TipRadiusTooLarge;
    } else if (rootFlat) {
        code = OutlineProblem::RootRadiusTooLarge;
    }
    return {code, t, available};
}

// Why the tooth cannot be drawn at all, or nothing.
OutlineProblem ToothProblem(const SectionTooth& t, int teeth) {
    const double right = numerics::Pi / 2;
    if (!(t.pitch > 0)) return {OutlineProblem::NotCalculated, t};
    if (teeth < 1) return {OutlineProblem::NoTeeth, t};
    const bool finite = std::isfinite(t.pitch) && std::isfinite(t.thickness) &&
                        std::isfinite(t.addendum) && std::isfinite(t.rootHeight) &&
                        std::isfinite(t.tipRadius) && std::isfinite(t.rootRadius);
    if (!finite || !(t.thickness > 0) || !(t.thickness < t.pitch) || !(t.addendum > 0) ||
        !(t.rootHeight > 0) || !(t.tipRadius >= 0) || !(t.rootRadius >= 0))
        return {OutlineProblem::NotATooth, t};
    if (!(t.leftAngle >= 0 && t.leftAngle < right && t.rightAngle >= 0 && t.rightAngle < right))
        return {OutlineProblem::AnglesOutOfRange, t};
    return {};
}

OutlinePiece LinePiece(ProfilePoint from, ProfilePoint to) {
    OutlinePiece piece;
    piece.start = from;
    piece.end = to;
    return piece;
}

// The arc that rounds corner k, tangent to both its stretches, `tangent` from the corner.
OutlinePiece RoundingArc(const std::vector<Corner>& corners, std::size_t k, double tangent) {
    const std::size_t n = corners.size();
    const Corner& c = corners[k];
    const Direction in = UnitFrom(corners[(k + n - 1) % n].at, c.at);
    const Direction out = UnitFrom(c.at, corners[(k + 1) % n].at);
    const bool clockwise = in.x * out.y - in.y * out.x < 0;
    // The centre lies on the side the outline turns to.
    const Direction towardCentre = clockwise ? Direction{in.y, -in.x} : Direction{-in.y, in.x};
    OutlinePiece arc;
    arc.kind = OutlinePiece::Arc;
    arc.start = {c.at.x - tangent * in.x, c.at.y - tangent * in.y};
    arc.end = {c.at.x + tangent * out.x, c.at.y + tangent * out.y};
    arc.centre = {arc.start.x + c.radius * towardCentre.x, arc.start.y + c.radius * towardCentre.y};
    arc.radius = c.radius;
    arc.clockwise = clockwise;
    return arc;
}

}  // namespace

SectionTooth ToothOfSection(const HobDesign& d, ProfileSection section) {
    SectionTooth t;
    t.addendum = d.Ha0;
    t.rootHeight = d.Hf0;
    t.tipRadius = d.Ra0;
    t.rootRadius = d.Rf0;
    if (section == ProfileSection::Normal) {
        t.pitch = d.Pn0;
        t.thickness = d.Sn0;
        t.leftAngle = d.AlphaN0;
        t.rightAngle = d.AlphaN0;
    } else {
        t.pitch = d.Px0;
        t.thickness = static_cast<double>(d.Sn0 / std::cos(numerics::ToRadians(d.GammaM0)));
        t.leftAngle = static_cast<double>(numerics::ToRadians(d.AlphaL0));
        t.rightAngle = static_cast<double>(numerics::ToRadians(d.AlphaR0));
    }
    return t;
}

ProfileOutline BuildProfileOutline(const HobDesign& design, ProfileSection section, int teeth) {
    return BuildProfileOutline(ToothOfSection(design, section), teeth);
}

ProfileOutline BuildProfileOutline(const SectionTooth& tooth, int teeth) {
    ProfileOutline outline;
    outline.problem = ToothProblem(tooth, teeth);
    if (!outline.built()) return outline;
    outline.left = (-(teeth / 2) - 0.5) * tooth.pitch;
    outline.right = (teeth - 1 - teeth / 2 + 0.5) * tooth.pitch;

    const std::vector<Corner> corners = SharpCorners(tooth, teeth, outline.left, outline.right);
    const std::size_t n = corners.size();
    std::vector<double> tangents(n);
    for (std::size_t k = 0; k < n; ++k) tangents[k] = TangentLength(corners, k);

    for (std::size_t k = 0; k < n; ++k) {
        const Corner& from = corners[k];
        const Corner& to = corners[(k + 1) % n];
        // A flat has to run to the right: crossed flanks give a negative width.
        const bool flat = from.next != Stretch::Flank && from.next != Stretch::Body;
        const double available =
            flat ? to.at.x - from.at.x : std::hypot(to.at.x - from.at.x, to.at.y - from.at.y);
        const double needed = tangents[k] + tangents[(k + 1) % n];
        const double times = from.next == Stretch::HalfRootFlat ? 2 : 1;
        outline.problem = FitProblem(tooth, from.next, times * available, times * needed);
        if (!outline.built()) return outline;
    }

    // Each corner's arc, then the line to the next corner's arc; the start is sharp.
    ProfilePoint lineStart = corners[0].at;
    for (std::size_t k = 1; k <= n; ++k) {
        const std::size_t at = k % n;
        ProfilePoint lineEnd = corners[at].at;
        OutlinePiece arc;
        if (corners[at].radius > 0) {
            arc = RoundingArc(corners, at, tangents[at]);
            lineEnd = arc.start;
        }
        if (lineEnd.x != lineStart.x || lineEnd.y != lineStart.y)
            outline.pieces.push_back(LinePiece(lineStart, lineEnd));
        if (corners[at].radius > 0) {
            outline.pieces.push_back(arc);
            lineStart = arc.end;
        } else {
            lineStart = corners[at].at;
        }
    }
    return outline;
}

}  // namespace design
