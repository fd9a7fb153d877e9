/*
 * Fills the texts of a RoughnessAndCutting from fixed tables, in two independent selections that
 * may run in either order. One finds a roughness row by degree and module, the other a set of
 * cutting data by the material's name. Each writes only its own fields and reports nothing when it
 * finds no row, so a result used again keeps its earlier texts.
 */
#include "RoughnessAndCutting.h"

#include <string_view>

#include "ModuleTable.h"

namespace design {
namespace {

struct RoughnessRow {
    int firstDegree;
    int lastDegree;
    ModuleBand band;
    std::string_view raBore, rzFace, rzFlank, rzTip, rzCollar, raCollarEnd;
};

// Neighbouring bands share a boundary, 10 or 3.5, so the row for a module exactly there depends on
// the band's own test and on the search. Inside a band it is plain: degree 9 with module 5 takes
// the 3.5 to 10 row, with "0,8" for the bore.
constexpr RoughnessRow RoughnessTable[] = {
    {7, 7, {1, 10, true}, "0,4", "1,6", "1,6", "1,6", "1,6", "0,4"},
    {7, 7, {10, 25}, "0,4", "1,6", "3,2", "3,2", "3,2", "0,8"},
    {8, 8, {1, 10, true}, "0,4", "3,2", "1,6", "3,2", "1,6", "0,4"},
    {8, 8, {10, 25}, "0,4", "3,2", "3,2", "3,2", "3,2", "0,8"},
    {9, 9, {1, 3.5, true}, "0,4", "3,2", "3,2", "3,2", "3,2", "0,8"},
    {9, 9, {3.5, 10}, "0,8", "3,2", "3,2", "3,2", "3,2", "0,8"},
    {9, 9, {10, 25}, "0,8", "6,3", "6,3", "6,3", "6,3", "1,6"},
    {10, 11, {1, 10, true}, "0,8", "6,3", "6,3", "6,3", "6,3", "1,6"},
    {10, 11, {10, 25}, "1,6", "6,3", "6,3", "6,3", "6,3", "1,6"},
};

struct CuttingData {
    std::string_view feedRa125, feedRa63, speedRa125, speedRa63;
};

constexpr CuttingData Steel20X{"2,7-3,6", "1,2-2,2", "16-18", "18-20"};
constexpr CuttingData Steel30And35{"3,0-4,0", "1,5-2,0", "20-22", "22-24"};
constexpr CuttingData Steel35XAnd40X{"3,0-4,0", "1,5-2,0", "18-20", "20-22"};
constexpr CuttingData Steel45{"2,7-3,6", "1,2-2,2", "14-16", "16-18"};

struct MaterialRow {
    std::string_view material;
    // A reference, so that materials with equal data share one set: a change to Steel30And35
    // reaches both of its rows.
    const CuttingData& data;
};

// The Х of the alloy steels is the Cyrillic capital, after a blank.
constexpr MaterialRow CuttingTable[] = {
    {"Сталь 20 Х", Steel20X},       {"Сталь 30", Steel30And35},     {"Сталь 35", Steel30And35},
    {"Сталь 35 Х", Steel35XAnd40X}, {"Сталь 40 Х", Steel35XAnd40X}, {"Сталь 45", Steel45},
};

}  // namespace

void SelectRoughness(const HobDesign& design, RoughnessAndCutting& result) {
    const RoughnessRow* row = LastMatch(RoughnessTable, [&design](const RoughnessRow& r) {
        return r.firstDegree <= design.Degree && design.Degree <= r.lastDegree &&
               r.band.holds(design.Module);
    });
    // Leaves before the first assignment, so the six texts come from one row or stay untouched
    // together.
    if (row == nullptr) return;
    result.RaBore = row->raBore;
    result.RzFace = row->rzFace;
    result.RzFlank = row->rzFlank;
    result.RzTip = row->rzTip;
    result.RzCollar = row->rzCollar;
    result.RaCollarEnd = row->raCollarEnd;
}

void SelectCuttingData(const HobDesign& design, RoughnessAndCutting& result) {
    for (const MaterialRow& row : CuttingTable) {
        // The whole name has to match byte for byte; a Latin X or a missing blank finds nothing.
        // The names in the table differ, so at most one row writes.
        if (design.WheelMaterial != row.material) continue;
        result.FeedRa125 = row.data.feedRa125;
        result.FeedRa63 = row.data.feedRa63;
        result.SpeedRa125 = row.data.speedRa125;
        result.SpeedRa63 = row.data.speedRa63;
    }
}

}  // namespace design
