#pragma once

#include <functional>

// The one-dimensional searches of the generating simulation: a coarse scan that finds the
// neighbourhood of the best value, refined by golden sections, and a bisection for roots.
namespace generation {

struct Extremum {
    double at = 0.0;
    double value = 0.0;
};

// The largest value of `f` on [a, b]: `coarse` equal steps (at least 2) locate the best
// neighbourhood, golden sections refine it until the bracket is shorter than `tolerance`.
// A maximum on an end of the interval is found too.
Extremum LargestValue(const std::function<double(double)>& f, double a, double b, int coarse,
                      double tolerance);

// A root of `f` between a and b, where f(a) and f(b) differ in sign (a zero counts as
// either), bisected until the bracket is shorter than `tolerance`.
double Root(const std::function<double(double)>& f, double a, double b, double tolerance);

}  // namespace generation
