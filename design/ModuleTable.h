#pragma once

#include <cstddef>
#include <limits>

namespace design {

// A range of modules between two bounds, compared exactly as doubles. Most tables run
// low < m <= high, their first row often low <= m <= high; a table may instead run
// low <= m < high.
struct ModuleBand {
    double low;
    double high;
    bool includesLow = false;
    bool includesHigh = true;

    constexpr bool holds(double module) const {
        return (includesLow ? low <= module : low < module) &&
               (includesHigh ? module <= high : module < high);
    }
};

inline constexpr ModuleBand AnyModule{-std::numeric_limits<double>::infinity(),
                                      std::numeric_limits<double>::infinity(), true};

// One value for the modules of a band.
template <typename Value>
struct ModuleRow {
    ModuleBand band;
    Value value;
};

// The rows of a table are tested in their order and each one that matches overrides
// the one before: the last matching row wins. With no match there is no row, and what
// the table would set keeps its value.
template <typename Row, std::size_t N, typename Matches>
constexpr const Row* LastMatch(const Row (&rows)[N], Matches matches) {
    const Row* found = nullptr;
    for (const Row& row : rows) {
        if (matches(row)) found = &row;
    }
    return found;
}

}  // namespace design
