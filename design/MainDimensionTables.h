#pragma once

#include <limits>

#include "ModuleTable.h"

// The tabulated design data of the main dimensions, by hob type and module. Where two
// rows match the later one wins; a field that no row matches keeps the value it had.
namespace design::tables {

template <typename Value>
struct TypedRow {
    int firstType;
    int lastType;
    ModuleBand band;
    Value value;

    constexpr bool matches(int type, double module) const {
        return firstType <= type && type <= lastType && band.holds(module);
    }
};

// Number of flutes Z0.
inline constexpr TypedRow<int> FluteCount[] = {
    {1, 1, {1, 1.875, true}, 16}, {1, 1, {1.875, 5.75}, 14}, {1, 1, {5.75, 10}, 12},
    {2, 3, {1, 2.875, true}, 12}, {2, 3, {2.875, 6.25}, 10}, {2, 3, {6.25, 15}, 9},
    {2, 3, {15, 25}, 8},
};

// Relief amount K, mm.
inline constexpr TypedRow<double> ReliefAmount[] = {
    // Solid precision hob.
    {1, 1, {1, 1.875, true}, 3.0},
    {1, 1, {1.875, 2.375}, 4.0},
    {1, 1, {2.375, 2.875}, 4.5},
    {1, 1, {2.875, 3.875}, 5.0},
    {1, 1, {3.875, 4.375}, 6.0},
    {1, 1, {4.375, 5.75}, 6.5},
    {1, 1, {5.75, 7.5}, 8.5},
    {1, 1, {7.5, 10}, 10.0},
    // Solid hob.
    {2, 2, {1, 1.4375, true}, 2.5},
    {2, 2, {1.4375, 2.875}, 3.0},
    {2, 2, {2.875, 3.625}, 4.0},
    {2, 2, {3.625, 4.75}, 4.5},
    {2, 2, {4.75, 5.25}, 5.0},
    {2, 2, {5.25, 6.25}, 6.0},
    {2, 2, {6.25, 7.5}, 6.5},
    {2, 2, {7.5, 8.5}, 7.0},
    {2, 2, {8.5, 9.5}, 8.0},
    {2, 2, {9.5, 10.5}, 8.5},
    {2, 2, {10.5, 11.5}, 9.0},
    {2, 2, {11.5, 13}, 9.5},
    {2, 2, {13, 15}, 10.5},
    {2, 2, {15, 17}, 13.5},
    {2, 2, {17, 19}, 15.0},
    {2, 2, {19, 20}, 16.0},
    // Assembled hob; its last row includes 23.5 as well, and wins there.
    {3, 3, {8, 8.5, true}, 12.0},
    {3, 3, {8.5, 10.5}, 13.0},
    {3, 3, {10.5, 13}, 14.0},
    {3, 3, {13, 15}, 16.0},
    {3, 3, {15, 17}, 17.0},
    {3, 3, {17, 19}, 18.0},
    {3, 3, {19, 21}, 20.0},
    {3, 3, {21, 23.5}, 21.0},
    {3, 3, {23.5, 25, true}, 22.0},
};

// Added to the tooth thickness, mm; the doubles nearest to the decimals.
inline constexpr ModuleRow<double> ThicknessAllowance[] = {
    {{1, 2.125, true}, 0.10}, {{2.125, 3.875}, 0.14}, {{3.875, 5.75}, 0.16}, {{5.75, 6.25}, 0.20},
    {{6.25, 8.5}, 0.22},      {{8.5, 10.5}, 0.26},    {{10.5, 17}, 0.34},    {{17, 19}, 0.37},
    {{19, 21}, 0.42},         {{21, 25}, 0.46},
};

// Collar length, mm. This table includes its lower bounds instead: low <= m < high, the
// last row also its upper bound.
inline constexpr ModuleRow<int> CollarLength[] = {
    {{-std::numeric_limits<double>::infinity(), 7, true, false}, 4},
    {{7, 13, true, false}, 5},
    {{13, 25, true, true}, 6},
};

}  // namespace design::tables
