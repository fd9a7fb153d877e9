#include "ProfileCsv.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numbers>

#include "ProfileSections.h"

namespace profile {
namespace {

// The angle an arc turns through from its start to its end, signed as it turns.
double Sweep(const design::OutlinePiece& arc, double from) {
    double sweep = std::atan2(arc.end.y - arc.centre.y, arc.end.x - arc.centre.x) - from;
    if (arc.clockwise && sweep > 0) sweep -= 2 * std::numbers::pi;
    if (!arc.clockwise && sweep < 0) sweep += 2 * std::numbers::pi;
    return sweep;
}

// Enough chords that each strays no more than `tolerance`: a chord over the angle a
// lies r (1 - cos(a / 2)) from its arc.
int ChordCount(double radius, double sweep, double tolerance) {
    if (tolerance >= radius) return 1;
    const double widest = 2 * std::acos(1 - tolerance / radius);
    return std::max(1, static_cast<int>(std::ceil(std::fabs(sweep) / widest)));
}

// Points are written to a millionth of a mm, which moves a chord by less than this, so
// the arcs are divided that much finer.
constexpr double PrintedShift = 1e-6;

// Millimetres to a millionth, with a point; no minus before a zero.
void AppendNumber(std::string& text, double value) {
    char digits[64];
    const double rounded = std::round(value * 1e6) / 1e6;
    const auto end = std::to_chars(digits, digits + sizeof digits, rounded == 0 ? 0.0 : rounded,
                                   std::chars_format::fixed, 6)
                         .ptr;
    text.append(digits, end);
}

}  // namespace

std::vector<design::ProfilePoint> OutlinePoints(const design::ProfileOutline& outline,
                                                double chordTolerance) {
    std::vector<design::ProfilePoint> points;
    for (const design::OutlinePiece& piece : outline.pieces) {
        points.push_back(piece.start);
        if (piece.kind != design::OutlinePiece::Arc) continue;
        const double from =
            std::atan2(piece.start.y - piece.centre.y, piece.start.x - piece.centre.x);
        const double sweep = Sweep(piece, from);
        const int chords = ChordCount(piece.radius, sweep, chordTolerance);
        for (int i = 1; i < chords; ++i) {
            const double angle = from + sweep * i / chords;
            points.push_back({piece.centre.x + piece.radius * std::cos(angle),
                              piece.centre.y + piece.radius * std::sin(angle)});
        }
    }
    if (!points.empty()) points.push_back(points.front());
    return points;
}

std::string ProfileCsv(const design::ProfileOutline& outline, design::ProfileSection section) {
    return PointTableCsv(outline, NamesOf(section).csv);
}

std::string PointTableCsv(const design::ProfileOutline& outline, std::string_view name) {
    std::string text;
    text.append("x (").append(name).append(", mm);y (").append(name).append(", mm)\n");
    for (const design::ProfilePoint& p : OutlinePoints(outline, ChordTolerance - PrintedShift)) {
        AppendNumber(text, p.x);
        text.push_back(';');
        AppendNumber(text, p.y);
        text.push_back('\n');
    }
    return text;
}

}  // namespace profile
