#pragma once

#include <algorithm>
#include <cmath>
#include <limits>

// The one-dimensional searches of the generating simulation: a coarse scan that finds the
// neighbourhood of the best value, refined by Brent's method, and Brent's root finder.
// Both keep a bracket and stop when it is shorter than the tolerance, like golden sections
// and bisection, but step by parabolas and secants where those shrink it faster (R. P.
// Brent, Algorithms for Minimization without Derivatives, chapters 4 and 5). Templates, as
// the functions searched are the simulation's innermost loops.
namespace generation {

struct Extremum {
    double at = 0.0;
    double value = 0.0;
};

namespace search {

inline constexpr double GoldenStep = 0.3819660112501051518;  // 1 - 1 / golden ratio
inline constexpr double Epsilon = std::numeric_limits<double>::epsilon();

// The largest value of f inside [a, b], stopping when the bracket about the best point is
// shorter than `tolerance`.
template <class F>
Extremum Brent(F& f, double a, double b, double tolerance) {
    double x = a + GoldenStep * (b - a);
    double w = x;
    double v = x;
    double fx = f(x);
    double fw = fx;
    double fv = fx;
    double d = 0;
    double e = 0;
    for (;;) {
        const double middle = 0.5 * (a + b);
        const double tol1 = 0.25 * tolerance + 2 * Epsilon * std::fabs(x);
        const double tol2 = 2 * tol1;
        if (std::fabs(x - middle) <= tol2 - 0.5 * (b - a)) break;
        bool golden = true;
        if (std::fabs(e) > tol1) {
            // The parabola through x, w and v; its vertex if it falls well inside.
            const double r = (x - w) * (fv - fx);
            double q = (x - v) * (fw - fx);
            double p = (x - v) * q - (x - w) * r;
            q = 2 * (q - r);
            if (q > 0) p = -p;
            q = std::fabs(q);
            const double previous = e;
            if (std::fabs(p) < std::fabs(0.5 * q * previous) && p > q * (a - x) &&
                p < q * (b - x)) {
                e = d;
                d = p / q;
                const double u = x + d;
                if (u - a < tol2 || b - u < tol2) d = middle > x ? tol1 : -tol1;
                golden = false;
            }
        }
        if (golden) {
            e = x >= middle ? a - x : b - x;
            d = GoldenStep * e;
        }
        const double u = std::fabs(d) >= tol1 ? x + d : x + (d > 0 ? tol1 : -tol1);
        const double fu = f(u);
        if (fu >= fx) {
            (u >= x ? a : b) = x;
            v = w;
            fv = fw;
            w = x;
            fw = fx;
            x = u;
            fx = fu;
        } else {
            (u < x ? a : b) = u;
            if (fu >= fw || w == x) {
                v = w;
                fv = fw;
                w = u;
                fw = fu;
            } else if (fu >= fv || v == x || v == w) {
                v = u;
                fv = fu;
            }
        }
    }
    return {x, fx};
}

template <class F>
double Bisection(F& f, double a, double b, double fa, double tolerance) {
    while (std::fabs(b - a) > tolerance) {
        const double middle = 0.5 * (a + b);
        const double fm = f(middle);
        if (fm == 0) return middle;
        if ((fm < 0) == (fa < 0)) {
            a = middle;
            fa = fm;
        } else {
            b = middle;
        }
    }
    return 0.5 * (a + b);
}

}  // namespace search

namespace search {

// The best of `coarse` equal steps (at least 2) on [a, b] and the steps either side of it.
struct Scan {
    Extremum best;
    double from = 0.0;
    double to = 0.0;
};

template <class F>
Scan CoarseScan(F& f, double a, double b, int coarse) {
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
    const double from = a + std::max(bestStep - 1, 0) * step;
    const double to = bestStep + 1 >= coarse ? b : a + (bestStep + 1) * step;
    return {best, from, to};
}

}  // namespace search

// The largest value of `f` on [a, b]: `coarse` equal steps (at least 2) locate the best
// neighbourhood, Brent's method refines it until the bracket is shorter than `tolerance`.
// A maximum on an end of the interval is found too.
template <class F>
Extremum LargestValue(F&& f, double a, double b, int coarse, double tolerance) {
    const search::Scan scan = search::CoarseScan(f, a, b, coarse);
    if (!(b > a)) return scan.best;
    const Extremum refined = search::Brent(f, scan.from, scan.to, tolerance);
    return refined.value > scan.best.value ? refined : scan.best;
}

// A root of `f` between a and b, where f(a) and f(b) differ in sign (a zero counts as
// either), narrowed until the bracket is shorter than `tolerance`. Where they do not differ,
// bisection toward the end it settles on.
template <class F>
double Root(F&& f, double a, double b, double tolerance) {
    double fa = f(a);
    if (fa == 0) return a;
    double fb = f(b);
    if (fb == 0) return b;
    if ((fa < 0) == (fb < 0)) return search::Bisection(f, a, b, fa, tolerance);
    // Brent's zeroin: b the best estimate, c the other end of the bracket, a the previous b.
    double c = a;
    double fc = fa;
    double d = b - a;
    double e = d;
    for (;;) {
        if ((fb > 0) == (fc > 0)) {
            c = a;
            fc = fa;
            d = b - a;
            e = d;
        }
        if (std::fabs(fc) < std::fabs(fb)) {
            a = b;
            b = c;
            c = a;
            fa = fb;
            fb = fc;
            fc = fa;
        }
        const double tol1 = 2 * search::Epsilon * std::fabs(b) + 0.5 * tolerance;
        const double half = 0.5 * (c - b);
        if (std::fabs(half) <= tol1 || fb == 0) return b;
        if (std::fabs(e) >= tol1 && std::fabs(fa) > std::fabs(fb)) {
            // The secant, or inverse quadratic interpolation where three values differ.
            const double s = fb / fa;
            double p;
            double q;
            if (a == c) {
                p = 2 * half * s;
                q = 1 - s;
            } else {
                const double qa = fa / fc;
                const double r = fb / fc;
                p = s * (2 * half * qa * (qa - r) - (b - a) * (r - 1));
                q = (qa - 1) * (r - 1) * (s - 1);
            }
            if (p > 0) q = -q;
            p = std::fabs(p);
            if (2 * p < std::min(3 * half * q - std::fabs(tol1 * q), std::fabs(e * q))) {
                e = d;
                d = p / q;
            } else {
                d = half;
                e = d;
            }
        } else {
            d = half;
            e = d;
        }
        a = b;
        fa = fb;
        b += std::fabs(d) > tol1 ? d : (half > 0 ? tol1 : -tol1);
        fb = f(b);
    }
}

// The same where the slope of `f` is known: where it falls from positive to negative across
// the best neighbourhood, its root there, narrowed to `tolerance`, is the maximum. The root is
// sought in t = along(x), rising with x, x = back(t), in which `slope` is f's (a variable in
// which it stays finite converges in fewer steps). Where the slope is not a number at a point
// on the way, Brent's method instead.
template <class F, class S, class Along, class Back>
Extremum LargestValueBySlope(F&& f, S&& slope, Along&& along, Back&& back, double a, double b,
                             int coarse, double tolerance) {
    const search::Scan scan = search::CoarseScan(f, a, b, coarse);
    if (!(b > a)) return scan.best;
    bool unknown = false;
    const auto known = [&](double t) {
        const double value = slope(t);
        unknown = unknown || std::isnan(value);
        return unknown ? 0.0 : value;  // a zero ends the root's search at once
    };
    Extremum refined;
    bool rooted = false;
    const double from = along(scan.from);
    const double to = along(scan.to);
    if (known(from) > 0 && known(to) < 0) {
        const double at = back(Root(known, from, to, tolerance));
        rooted = !unknown;
        if (rooted) refined = {at, f(at)};
    }
    if (!rooted) refined = search::Brent(f, scan.from, scan.to, tolerance);
    return refined.value > scan.best.value ? refined : scan.best;
}

template <class F, class S>
Extremum LargestValueBySlope(F&& f, S&& slope, double a, double b, int coarse,
                             double tolerance) {
    const auto same = [](double x) { return x; };
    return LargestValueBySlope(f, slope, same, same, a, b, coarse, tolerance);
}

}  // namespace generation
