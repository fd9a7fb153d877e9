#include "Tolerances.h"

#include <string_view>

#include "ModuleBand.h"
#include "ToleranceTables.h"

namespace design {
namespace {

constexpr int FirstDegree = 7;
constexpr int LastDegree = 11;

struct BoreFitRow {
    int degree;
    std::string_view fit;
};

constexpr BoreFitRow BoreFits[] = {{7, "H5"}, {8, "H5"}, {9, "H6"}, {10, "H6"}, {11, "H7"}};

struct ModuleRangeRow {
    ModuleBand band;
    int range;
};

// Each bound belongs to the lower range.
constexpr ModuleRangeRow ModuleRanges[] = {
    {{1, 2, true}, 1}, {{2, 3.5}, 2}, {{3.5, 6}, 3}, {{6, 10}, 4}, {{10, 16}, 5}, {{16, 25}, 6},
};

struct FluteDirectionRow {
    int degree;
    ModuleBand band;
    int tolerance;
};

constexpr FluteDirectionRow FluteDirections[] = {
    {7, {1, 10, true}, 63}, {7, {10, 25}, 50},    {8, {1, 10, true}, 80}, {8, {10, 25}, 70},
    {9, AnyModule, 100},    {10, AnyModule, 125}, {11, AnyModule, 160},
};

void SelectBoreFit(ToleranceState& state, int degree) {
    for (const BoreFitRow& row : BoreFits) {
        if (row.degree == degree) state.BoreFit = row.fit;
    }
}

void SelectModuleRange(ToleranceState& state, double module) {
    for (const ModuleRangeRow& row : ModuleRanges) {
        if (row.band.holds(module)) state.ModuleRange = row.range;
    }
}

void SelectFluteDirection(ToleranceState& state, int degree, double module) {
    for (const FluteDirectionRow& row : FluteDirections) {
        if (row.degree == degree && row.band.holds(module)) state.FluteDirection = row.tolerance;
    }
}

// Without a module range or outside the tabulated degrees there is no cell: every value
// stays 0, which the sheet shows as a dash.
void FillTabulated(ToleranceList& list, int classRow, int moduleRange) {
    if (classRow < 1 || classRow > LastDegree - FirstDegree + 1 || moduleRange < 1) return;
    for (const TabulatedParameter& parameter : TabulatedParameters) {
        list.*parameter.field = parameter.cells[classRow - 1][moduleRange - 1];
    }
}

}  // namespace

ToleranceList SelectTolerances(ToleranceState& state, int Degree, double Module) {
    SelectBoreFit(state, Degree);
    SelectModuleRange(state, Module);
    const int classRow = Degree - (FirstDegree - 1);
    ToleranceList list;
    FillTabulated(list, classRow, state.ModuleRange);
    SelectFluteDirection(state, Degree, Module);
    list.BoreFit = state.BoreFit;
    list.FluteDirection = state.FluteDirection;
    return list;
}

}  // namespace design
