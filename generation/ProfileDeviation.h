#pragma once

#include <functional>

#include "WheelGeneration.h"

namespace generation {

// The profile of a flank whose boundary angle at a radius is `angle`: the deviation from
// the 20 degree involute through its point on the reference circle, sampled evenly over the
// evaluation range, and its total, form and slope deviations (ISO 1328-1: the trace between
// two copies of the design trace, between two copies of its least-squares mean line, and the
// mean line's rise over the range). `sampled` is called once a sample.
FlankProfile ProfileOf(const Wheel& wheel, const std::function<double(double radius)>& angle,
                       EvaluationRange range, const std::function<void()>& sampled);

}  // namespace generation
