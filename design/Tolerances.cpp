/*
 * Looks up a hob's tolerances by degree and module: small tables here give the bore fit, module
 * range and flute direction, and ToleranceParameters leads to the tables for other values. A
 * selector that finds no row leaves its field of the shared ToleranceState alone, so the choice of
 * an earlier call carries over into the new list.
 */
#include "Tolerances.h"

#include <string_view>
#include <tuple>

#include "ModuleTable.h"
#include "ToleranceParameters.h"

namespace design {
namespace {

constexpr int FirstDegree = 7;
constexpr int LastDegree = 11;
// Rows are indexed by degree - FirstDegree, so degrees 7 to 11 need exactly five of them.
static_assert(std::tuple_size_v<ToleranceTable> == LastDegree - FirstDegree + 1);

struct BoreFitRow {
    int degree;
    std::string_view fit;
};

constexpr BoreFitRow BoreFits[] = {{7, "H5"}, {8, "H5"}, {9, "H6"}, {10, "H6"}, {11, "H7"}};

// Each bound belongs to the lower range.
constexpr ModuleRow<int> ModuleRanges[] = {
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
    const auto* row = LastMatch(BoreFits, [degree](const auto& r) { return r.degree == degree; });
    if (row != nullptr) state.BoreFit = row->fit;
}

void SelectModuleRange(ToleranceState& state, double module) {
    const auto* row =
        LastMatch(ModuleRanges, [module](const auto& r) { return r.band.holds(module); });
    if (row != nullptr) state.ModuleRange = row->value;
}

// Degree 7 gives 63 at module 10 and 50 at module 12; degree 12 matches no row and keeps the
// stored value.
void SelectFluteDirection(ToleranceState& state, int degree, double module) {
    const auto* row = LastMatch(FluteDirections, [degree, module](const auto& r) {
        return r.degree == degree && r.band.holds(module);
    });
    if (row != nullptr) state.FluteDirection = row->tolerance;
}

// Without a module range or outside the tabulated degrees there is no cell: every value
// stays 0, which the sheet shows as a dash. The degree is checked before any arithmetic,
// so that no degree at all can overflow.
void FillTabulated(ToleranceList& list, int degree, int moduleRange) {
    if (degree < FirstDegree || degree > LastDegree || moduleRange < 1) return;
    for (const ToleranceParameter& parameter : ToleranceParameters) {
        if (!parameter.table) continue;
        // Degree 9 with module range 3 reads row 2, column 2. The field must hold an int member
        // here, or std::get throws.
        list.*std::get<int ToleranceList::*>(parameter.field) =
            (*parameter.table)[degree - FirstDegree][moduleRange - 1];
    }
}

}  // namespace

ToleranceList SelectTolerances(ToleranceState& state, int Degree, double Module) {
    // The module range has to be settled before FillTabulated, which takes its column from the
    // state and not from Module.
    SelectBoreFit(state, Degree);
    SelectModuleRange(state, Module);
    ToleranceList list;
    FillTabulated(list, Degree, state.ModuleRange);
    SelectFluteDirection(state, Degree, Module);
    list.BoreFit = state.BoreFit;
    list.FluteDirection = state.FluteDirection;
    return list;
}

}  // namespace design
