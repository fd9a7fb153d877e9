#pragma once

#include <limits>

namespace design {

// A range of modules, low < m <= high, or low <= m <= high for the first range of a table.
// The bounds are compared exactly, as doubles.
struct ModuleBand {
    double low;
    double high;
    bool includesLow = false;

    constexpr bool holds(double module) const {
        return (includesLow ? low <= module : low < module) && module <= high;
    }
};

inline constexpr ModuleBand AnyModule{-std::numeric_limits<double>::infinity(),
                                      std::numeric_limits<double>::infinity(), true};

}  // namespace design
