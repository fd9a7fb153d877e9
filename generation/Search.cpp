/*
 * Searches a function of one variable by its values alone: LargestValue scans equal steps and has
 * GoldenSections refine around the best one, and Root halves an interval about a change of sign.
 */
#include "Search.h"

#include <algorithm>
#include <cmath>

namespace generation {
namespace {

constexpr double InverseGolden = 0.6180339887498948482;

// Each pass keeps one inner point and its value, so it costs a single call of f. From [0, 1] the
// points are 0.382 and 0.618; if the second is higher, a becomes 0.382, x1 0.618 and x2 0.764.
Extremum GoldenSections(const std::function<double(double)>& f, double a, double b,
                        double tolerance) {
    double x1 = b - InverseGolden * (b - a);
    double x2 = a + InverseGolden * (b - a);
    double f1 = f(x1);
    double f2 = f(x2);
    while (b - a > tolerance) {
        if (f1 < f2) {
            a = x1;
            x1 = x2;
            f1 = f2;
            x2 = a + InverseGolden * (b - a);
            f2 = f(x2);
        } else {
            b = x2;
            x2 = x1;
            f2 = f1;
            x1 = b - InverseGolden * (b - a);
            f1 = f(x1);
        }
    }
    return f1 < f2 ? Extremum{x2, f2} : Extremum{x1, f1};
}

}  // namespace

Extremum LargestValue(const std::function<double(double)>& f, double a, double b, int coarse,
                      double tolerance) {
    coarse = std::max(coarse, 2);
    const double step = (b - a) / coarse;
    Extremum best{a, f(a)};
    int bestStep = 0;
    for (int i = 1; i <= coarse; ++i) {
        const double x = i == coarse ? b : a + i * step;
        const double value = f(x);
        if (value > best.value) {
            best = {x, value};
            bestStep = i;
        }
    }
    if (!(b > a)) return best;
    const double from = a + std::max(bestStep - 1, 0) * step;
    const double to = bestStep + 1 >= coarse ? b : a + (bestStep + 1) * step;
    const Extremum refined = GoldenSections(f, from, to, tolerance);
    // The refinement tries inner points only, so a maximum on an end comes from the scan.
    return refined.value > best.value ? refined : best;
}

double Root(const std::function<double(double)>& f, double a, double b, double tolerance) {
    double fa = f(a);
    if (fa == 0) return a;
    while (std::fabs(b - a) > tolerance) {
        const double middle = 0.5 * (a + b);
        const double fm = f(middle);
        if (fm == 0) return middle;
        // If no change of sign is met, a moves every time and the result settles at b.
        if ((fm < 0) == (fa < 0)) {
            a = middle;
            fa = fm;
        } else {
            b = middle;
        }
    }
    return 0.5 * (a + b);
}

}  // namespace generation
