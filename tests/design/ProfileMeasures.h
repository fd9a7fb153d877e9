#pragma once

// Measuring an outline of hob teeth from its pieces alone, as a drawing is measured.

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

#include "design/ProfileGeometry.h"

// A tooth as its flanks give it: where they cross the pitch line and how they lean from
// the perpendicular (radians).
struct MeasuredTooth {
    double left = 0.0;
    double right = 0.0;
    double leftAngle = 0.0;
    double rightAngle = 0.0;
};

struct OutlineMeasures {
    std::vector<MeasuredTooth> teeth;
    int tipFlats = 0;
    int rootFlats = 0;
    int tipArcs = 0;
    int rootArcs = 0;
    std::vector<double> tipRadii;
    std::vector<double> rootRadii;
    double worstGap = 0.0;          // between the end of a piece and the start of the next
    double worstHeightError = 0.0;  // of the tip and root flats
    double worstTangency = 0.0;     // an arc's ends off its circle, or its tangent off the line's
};

inline double Distance(design::ProfilePoint a, design::ProfilePoint b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

// The unit direction in which the outline runs at point p of a piece.
inline design::ProfilePoint RunningDirection(const design::OutlinePiece& piece,
                                             design::ProfilePoint p) {
    if (piece.kind == design::OutlinePiece::Line) {
        const double length = Distance(piece.start, piece.end);
        return {(piece.end.x - piece.start.x) / length, (piece.end.y - piece.start.y) / length};
    }
    const double rx = (p.x - piece.centre.x) / piece.radius;
    const double ry = (p.y - piece.centre.y) / piece.radius;
    return piece.clockwise ? design::ProfilePoint{ry, -rx} : design::ProfilePoint{-ry, rx};
}

inline OutlineMeasures Measure(const design::ProfileOutline& outline, double addendum,
                               double rootHeight) {
    using design::OutlinePiece;
    const double level = 1e-6;  // how near a flat must lie to count as one
    OutlineMeasures m;
    const std::vector<OutlinePiece>& pieces = outline.pieces;
    const std::size_t n = pieces.size();
    for (std::size_t k = 0; k < n; ++k) {
        const OutlinePiece& p = pieces[k];
        const OutlinePiece& next = pieces[(k + 1) % n];
        m.worstGap = std::max(m.worstGap, Distance(p.end, next.start));
        // Where two pieces meet, they run the same way.
        const design::ProfilePoint out = RunningDirection(p, p.end);
        const design::ProfilePoint in = RunningDirection(next, next.start);
        if (p.kind == OutlinePiece::Arc || next.kind == OutlinePiece::Arc)
            m.worstTangency = std::max(m.worstTangency, std::hypot(out.x - in.x, out.y - in.y));
        if (p.kind == OutlinePiece::Arc) {
            m.worstTangency =
                std::max({m.worstTangency, std::fabs(Distance(p.start, p.centre) - p.radius),
                          std::fabs(Distance(p.end, p.centre) - p.radius)});
            if (p.centre.y > 0) {
                ++m.tipArcs;
                m.tipRadii.push_back(p.radius);
            } else {
                ++m.rootArcs;
                m.rootRadii.push_back(p.radius);
            }
            continue;
        }
        const double dx = p.end.x - p.start.x;
        const double dy = p.end.y - p.start.y;
        if (std::fabs(p.start.y - addendum) < level && dx > 0) {
            ++m.tipFlats;
            m.worstHeightError = std::max({m.worstHeightError, std::fabs(p.start.y - addendum),
                                           std::fabs(p.end.y - addendum)});
        } else if (std::fabs(p.start.y + rootHeight) < level && dx > 0) {
            ++m.rootFlats;
            m.worstHeightError = std::max({m.worstHeightError, std::fabs(p.start.y + rootHeight),
                                           std::fabs(p.end.y + rootHeight)});
        } else if (dx > 0 && dy > 0) {  // a rising flank opens a tooth
            m.teeth.push_back({p.start.x - p.start.y * dx / dy, 0.0, std::atan2(dx, dy), 0.0});
        } else if (dx > 0 && dy < 0 && !m.teeth.empty()) {
            m.teeth.back().right = p.start.x - p.start.y * dx / dy;
            m.teeth.back().rightAngle = std::atan2(dx, -dy);
        }
    }
    return m;
}

// The outline as short straight segments, arcs divided finely, each with its piece.
struct Segment {
    design::ProfilePoint a, b;
    std::size_t piece;
};

inline std::vector<Segment> Segments(const design::ProfileOutline& outline, int perArc) {
    std::vector<Segment> segments;
    for (std::size_t k = 0; k < outline.pieces.size(); ++k) {
        const design::OutlinePiece& p = outline.pieces[k];
        if (p.kind == design::OutlinePiece::Line) {
            segments.push_back({p.start, p.end, k});
            continue;
        }
        const double from = std::atan2(p.start.y - p.centre.y, p.start.x - p.centre.x);
        double sweep = std::atan2(p.end.y - p.centre.y, p.end.x - p.centre.x) - from;
        if (p.clockwise && sweep > 0) sweep -= 2 * M_PI;
        if (!p.clockwise && sweep < 0) sweep += 2 * M_PI;
        design::ProfilePoint last = p.start;
        for (int i = 1; i <= perArc; ++i) {
            const double a = from + sweep * i / perArc;
            const design::ProfilePoint next =
                i == perArc ? p.end
                            : design::ProfilePoint{p.centre.x + p.radius * std::cos(a),
                                                   p.centre.y + p.radius * std::sin(a)};
            segments.push_back({last, next, k});
            last = next;
        }
    }
    return segments;
}

inline bool SegmentsCross(const Segment& s, const Segment& t) {
    auto side = [](design::ProfilePoint a, design::ProfilePoint b, design::ProfilePoint c) {
        return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
    };
    const double d1 = side(s.a, s.b, t.a), d2 = side(s.a, s.b, t.b);
    const double d3 = side(t.a, t.b, s.a), d4 = side(t.a, t.b, s.b);
    return ((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0));
}

// Whether two pieces that do not follow each other cross or touch.
inline bool CrossesItself(const design::ProfileOutline& outline) {
    const std::vector<Segment> segments = Segments(outline, 8);
    const std::size_t n = outline.pieces.size();
    for (std::size_t i = 0; i < segments.size(); ++i) {
        for (std::size_t j = i + 1; j < segments.size(); ++j) {
            const std::size_t a = segments[i].piece, b = segments[j].piece;
            if (a == b || (a + 1) % n == b || (b + 1) % n == a) continue;
            if (SegmentsCross(segments[i], segments[j])) return true;
        }
    }
    return false;
}

// How far a point lies from the outline.
inline double DistanceToOutline(const design::ProfileOutline& outline, design::ProfilePoint q) {
    double best = INFINITY;
    for (const design::OutlinePiece& p : outline.pieces) {
        if (p.kind == design::OutlinePiece::Line) {
            const double dx = p.end.x - p.start.x, dy = p.end.y - p.start.y;
            const double t = std::clamp(
                ((q.x - p.start.x) * dx + (q.y - p.start.y) * dy) / (dx * dx + dy * dy), 0.0, 1.0);
            best = std::min(best, Distance(q, {p.start.x + t * dx, p.start.y + t * dy}));
            continue;
        }
        // On the arc's circle when within its sweep, else at the nearer end.
        const design::ProfilePoint from = p.clockwise ? p.end : p.start;
        const design::ProfilePoint to = p.clockwise ? p.start : p.end;
        auto angle = [&](design::ProfilePoint r) {
            return std::atan2(r.y - p.centre.y, r.x - p.centre.x);
        };
        auto turn = [](double a) { return a < 0 ? a + 2 * M_PI : a; };
        const double sweep = turn(angle(to) - angle(from));
        if (turn(angle(q) - angle(from)) <= sweep)
            best = std::min(best, std::fabs(Distance(q, p.centre) - p.radius));
        best = std::min({best, Distance(q, p.start), Distance(q, p.end)});
    }
    return best;
}
