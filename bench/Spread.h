#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

// The median and the interquartile range of a benchmark's paired rounds.
struct Spread {
    double median, lower, upper;
};

inline Spread spreadOf(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const auto at = [&](double q) {
        return values[static_cast<std::size_t>(q * static_cast<double>(values.size() - 1))];
    };
    return {at(0.5), at(0.25), at(0.75)};
}
