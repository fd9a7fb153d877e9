#include "ProfileDeviation.h"

#include <algorithm>
#include <cmath>

namespace generation {
namespace {

constexpr double MicrometresPerMillimetre = 1000;

// The spread of the values about the line a + b x.
double Spread(const FlankProfile& p, double a, double b) {
    double low = 0;
    double high = 0;
    for (std::size_t i = 0; i < p.roll.size(); ++i) {
        const double off = p.deviation[i] - (a + b * p.roll[i]);
        if (i == 0 || off < low) low = off;
        if (i == 0 || off > high) high = off;
    }
    return high - low;
}

}  // namespace

FlankProfile ProfileOf(const Wheel& wheel, const std::function<double(double radius)>& angle,
                       EvaluationRange range, const std::function<void()>& sampled) {
    const double base = wheel.nominalBase();
    const double atReference = angle(wheel.reference());
    FlankProfile p;
    for (int i = 0; i < ProfileSamples; ++i) {
        const double roll = range.from + (range.to - range.from) * i / (ProfileSamples - 1);
        const double radius = std::hypot(base, roll);
        const double nominal = wheel.nominalFlankAngle(atReference, radius);
        // The boundary closer to the space's middle than the involute leaves more material;
        // the distance between involutes of one base circle is the base radius times
        // their angle.
        p.roll.push_back(roll);
        p.deviation.push_back(base * (nominal - angle(radius)) * MicrometresPerMillimetre);
        if (sampled) sampled();
    }
    double mean = 0;
    double meanRoll = 0;
    for (int i = 0; i < ProfileSamples; ++i) {
        mean += p.deviation[i] / ProfileSamples;
        meanRoll += p.roll[i] / ProfileSamples;
    }
    double products = 0;
    double squares = 0;
    for (int i = 0; i < ProfileSamples; ++i) {
        products += (p.roll[i] - meanRoll) * (p.deviation[i] - mean);
        squares += (p.roll[i] - meanRoll) * (p.roll[i] - meanRoll);
    }
    const double rise = squares > 0 ? products / squares : 0.0;
    p.total = Spread(p, 0, 0);
    p.form = Spread(p, mean - rise * meanRoll, rise);
    p.slope = rise * (range.to - range.from);
    return p;
}

}  // namespace generation
