/*
 * Builds the closed outline in one walk: up the cut at the smallest angle, then for each space
 * over the tip arc, down its left side, along the root and up its right side, and at last back
 * along the rim. The chain keeps the last point, so each piece starts where the one before ended.
 * Taking the outline moves it out, so that comes last.
 */
#include "WheelOutline.h"

#include <algorithm>
#include <cmath>

namespace generation {
namespace {

// The point at `radius` and at `angle` clockwise from the +y axis.
design::ProfilePoint At(double radius, double angle) {
    return {radius * std::sin(angle), radius * std::cos(angle)};
}

class Chain {
  public:
    explicit Chain(design::ProfilePoint start) : last_(start) {}

    void LineTo(design::ProfilePoint p) {
        design::OutlinePiece piece;
        piece.start = last_;
        piece.end = p;
        Add(piece);
    }

    // Along the circle about the centre through the last point, to `p`.
    void ArcTo(design::ProfilePoint p, bool clockwise) {
        // The radius comes from `p` alone, so the last point must lie at the same distance from
        // the centre.
        design::OutlinePiece piece;
        piece.kind = design::OutlinePiece::Arc;
        piece.start = last_;
        piece.end = p;
        piece.radius = std::hypot(p.x, p.y);
        piece.clockwise = clockwise;
        Add(piece);
    }

    design::ProfileOutline Take() {
        for (const design::OutlinePiece& piece : outline_.pieces)
            for (design::ProfilePoint p : {piece.start, piece.end}) {
                outline_.left = std::min(outline_.left, p.x);
                outline_.right = std::max(outline_.right, p.x);
            }
        return std::move(outline_);
    }

  private:
    void Add(const design::OutlinePiece& piece) {
        outline_.pieces.push_back(piece);
        last_ = piece.end;
    }

    design::ProfileOutline outline_;
    design::ProfilePoint last_;
};

}  // namespace

design::ProfileOutline WheelSpacesOutline(const Wheel& wheel, const WheelResult& result,
                                          int spaces) {
    const double pitch = wheel.pitchAngle();
    const double tip = wheel.tip();
    const double rim = result.RootDiameter / 2 - RimDepth * wheel.module;
    // Centres the spaces about the +y axis: three spaces have their middles at -pitch, 0 and
    // +pitch, and the cuts fall at -1.5 and +1.5 pitch.
    const double first = -(spaces - 1) * pitch / 2;
    const double start = first - pitch / 2;
    const double end = first + (spaces - 1) * pitch + pitch / 2;
    const std::vector<PolarPoint>& left = result.leftOutline.points;
    const std::vector<PolarPoint>& right = result.rightOutline.points;

    Chain chain(At(rim, start));
    chain.LineTo(At(tip, start));
    for (int k = 0; k < spaces; ++k) {
        const double middle = first + k * pitch;
        // The left side lies toward smaller angles; its points run from the root up.
        chain.ArcTo(At(left.back().radius, middle - left.back().angle), true);
        // Starts one past the tip point, which the arc has already reached; the side must hold at
        // least one point.
        for (auto p = left.rbegin() + 1; p != left.rend(); ++p)
            chain.LineTo(At(p->radius, middle - p->angle));
        chain.ArcTo(At(right.front().radius, middle + right.front().angle), true);
        for (auto p = right.begin() + 1; p != right.end(); ++p)
            chain.LineTo(At(p->radius, middle + p->angle));
    }
    chain.ArcTo(At(tip, end), true);
    chain.LineTo(At(rim, end));
    // Runs from `end` back toward smaller angles, hence counterclockwise.
    chain.ArcTo(At(rim, start), false);
    return chain.Take();
}

}  // namespace generation
