#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <iterator>
#include <optional>
#include <string>
#include <variant>

#include "Tolerances.h"

namespace design {

// Micrometres; row = Degree 7..11, column = module range 1..6. 0: no value for that class.
using ToleranceTable = std::array<std::array<int, 6>, 5>;

// How a value is to be read: as it stands, plus or minus it, or as a deviation towards minus.
enum class ToleranceSign { None, PlusMinus, Minus };

// One checked parameter of the hob: where the selection puts its value, where the value
// comes from, how it is to be read, and how the tolerance window and its sheet show it on
// its tab sheet, in the list and on paper. Whatever shows the tolerances shows them in the
// order of these rows.
struct ToleranceParameter {
    int number;        // 1..: its place in the list and on the sheet
    const char* name;  // the name of its ToleranceList field, for files other programs read
    std::variant<std::string ToleranceList::*, int ToleranceList::*> field;
    // None: the value follows a rule of its own, kept from one selection to the next
    // (the bore fit by degree, the flute direction by degree and module).
    std::optional<ToleranceTable> table = std::nullopt;
    ToleranceSign sign = ToleranceSign::None;

    int sheet = 0;  // its tab sheet, 0 for Tab1; two parameters share a sheet left and right
    // Its title, list caption and printed row are texts of the catalogue, found by `name`.
    const char* symbol = nullptr;  // the formula's letter and its subscript
    const char* subscript = nullptr;
    const char* valueName = nullptr;  // the value label of its tab sheet
    const char* captionName = nullptr;
    // A caption of two lines, the value on the second: the control of its second line.
    const char* secondCaptionName = nullptr;

    // A tabulated 0 means that the class has no value for this parameter.
    constexpr bool mayLackValue() const {
        return table.has_value() && std::ranges::any_of(*table, [](const auto& row) {
                   return std::ranges::find(row, 0) != row.end();
               });
    }
};

// GOST 9324-80, in the order of the list and of the sheet.
inline constexpr ToleranceParameter ToleranceParameters[] = {
    {.number = 1,
     .name = "BoreFit",
     .field = &ToleranceList::BoreFit,
     .sheet = 0,
     .symbol = "f",
     .subscript = "d",
     .valueName = "L11",
     .captionName = "Label36"},
    {.number = 2,
     .name = "CollarRadialRunout",
     .field = &ToleranceList::CollarRadialRunout,
     .table = ToleranceTable{{{5, 5, 5, 5, 6, 8},
                              {5, 5, 6, 8, 10, 12},
                              {6, 8, 10, 12, 16, 16},
                              {10, 12, 16, 20, 20, 20},
                              {16, 25, 32, 40, 40, 40}}},
     .sheet = 0,
     .symbol = "f",
     .subscript = "y",
     .valueName = "LDP2",
     .captionName = "Label74"},
    {.number = 3,
     .name = "CollarAxialRunout",
     .field = &ToleranceList::CollarAxialRunout,
     .table = ToleranceTable{{{3, 3, 4, 5, 5, 6},
                              {3, 4, 5, 6, 8, 10},
                              {4, 5, 6, 8, 10, 12},
                              {8, 10, 12, 16, 16, 16},
                              {12, 16, 20, 25, 25, 25}}},
     .sheet = 1,
     .symbol = "f",
     .subscript = "t",
     .valueName = "LDP3",
     .captionName = "Label78"},
    {.number = 4,
     .name = "TipRadialRunout",
     .field = &ToleranceList::TipRadialRunout,
     .table = ToleranceTable{{{12, 16, 20, 25, 32, 40},
                              {20, 25, 32, 40, 50, 63},
                              {32, 40, 50, 63, 80, 100},
                              {50, 63, 80, 100, 125, 160},
                              {80, 100, 125, 160, 200, 250}}},
     .sheet = 1,
     .symbol = "f",
     .subscript = "rda",
     .valueName = "LDP4",
     .captionName = "Label75"},
    {.number = 5,
     .name = "RakeFaceProfile",
     .field = &ToleranceList::RakeFaceProfile,
     .table = ToleranceTable{{{12, 16, 20, 25, 32, 40},
                              {20, 25, 32, 40, 50, 63},
                              {32, 40, 50, 63, 80, 100},
                              {63, 80, 100, 125, 160, 200},
                              {100, 125, 160, 200, 250, 340}}},
     .sheet = 2,
     .symbol = "f",
     .subscript = "γ",
     .valueName = "LDP5",
     .captionName = "Label97"},
    {.number = 6,
     .name = "AdjacentPitchDifference",
     .field = &ToleranceList::AdjacentPitchDifference,
     .table = ToleranceTable{{{12, 16, 20, 25, 32, 40},
                              {20, 25, 32, 40, 50, 63},
                              {32, 40, 50, 63, 80, 100},
                              {63, 80, 100, 125, 160, 200},
                              {100, 125, 160, 200, 250, 315}}},
     .sheet = 3,
     .symbol = "f",
     .subscript = "uo",
     .valueName = "LDP6",
     .captionName = "Label98"},
    {.number = 7,
     .name = "AccumulatedPitchError",
     .field = &ToleranceList::AccumulatedPitchError,
     .table = ToleranceTable{{{25, 32, 40, 50, 63, 80},
                              {40, 50, 63, 80, 100, 125},
                              {63, 80, 100, 125, 160, 200},
                              {125, 160, 200, 250, 315, 400},
                              {200, 250, 315, 400, 500, 600}}},
     .sheet = 4,
     .symbol = "F",
     .subscript = "P0",
     .valueName = "LDP7",
     .captionName = "Label82"},
    {.number = 8,
     .name = "FluteDirection",
     .field = &ToleranceList::FluteDirection,
     .sign = ToleranceSign::PlusMinus,
     .sheet = 5,
     .symbol = "f",
     .subscript = "x",
     .valueName = "LDP8",
     .captionName = "Label87"},
    {.number = 9,
     .name = "ToothProfile",
     .field = &ToleranceList::ToothProfile,
     .table = ToleranceTable{{{5, 6, 8, 10, 12, 16},
                              {8, 10, 12, 16, 20, 25},
                              {12, 16, 20, 25, 32, 40},
                              {20, 25, 32, 40, 50, 63},
                              {40, 50, 63, 80, 100, 125}}},
     .sheet = 5,
     .symbol = "f",
     .subscript = "f0",
     .valueName = "LDP9",
     .captionName = "Label88"},
    {.number = 10,
     .name = "ToothThickness",
     .field = &ToleranceList::ToothThickness,
     .table = ToleranceTable{{{16, 20, 25, 32, 40, 50},
                              {25, 32, 40, 50, 63, 80},
                              {32, 40, 50, 63, 80, 100},
                              {50, 63, 80, 100, 125, 160},
                              {80, 100, 125, 160, 200, 250}}},
     .sign = ToleranceSign::Minus,
     .sheet = 6,
     .symbol = "T",
     .subscript = "s0",
     .valueName = "LDP10",
     .captionName = "Label89"},
    {.number = 11,
     .name = "AxialPitch",
     .field = &ToleranceList::AxialPitch,
     .table = ToleranceTable{{{0, 0, 0, 0, 0, 0},
                              {0, 0, 0, 0, 0, 0},
                              {8, 10, 12, 14, 16, 20},
                              {12, 14, 18, 22, 25, 32},
                              {22, 25, 32, 40, 50, 70}}},
     .sheet = 6,
     .symbol = "f",
     .subscript = "px0",
     .valueName = "LDP11",
     .captionName = "Label90"},
    {.number = 12,
     .name = "AxialPitchOverThree",
     .field = &ToleranceList::AxialPitchOverThree,
     .table = ToleranceTable{{{0, 0, 0, 0, 0, 0},
                              {0, 0, 0, 0, 0, 0},
                              {12, 16, 20, 25, 25, 32},
                              {18, 22, 25, 32, 40, 50},
                              {32, 40, 50, 63, 80, 100}}},
     .sheet = 7,
     .symbol = "f",
     .subscript = "px30",
     .valueName = "LDP12",
     .captionName = "Label91",
     .secondCaptionName = "Label99"},
    {.number = 13,
     .name = "HelixToothToTooth",
     .field = &ToleranceList::HelixToothToTooth,
     .table = ToleranceTable{{{4, 5, 6, 8, 10, 12},
                              {6, 8, 10, 12, 16, 20},
                              {10, 12, 16, 20, 25, 32},
                              {16, 20, 25, 32, 40, 50},
                              {0, 0, 0, 0, 0, 0}}},
     .sheet = 8,
     .symbol = "f",
     .subscript = "h10",
     .valueName = "LDP13",
     .captionName = "Label92"},
    {.number = 14,
     .name = "HelixOneTurn",
     .field = &ToleranceList::HelixOneTurn,
     .table = ToleranceTable{{{6, 8, 10, 12, 16, 20},
                              {10, 12, 14, 20, 25, 32},
                              {16, 18, 22, 32, 40, 50},
                              {25, 32, 40, 50, 63, 80},
                              {0, 0, 0, 0, 0, 0}}},
     .sheet = 9,
     .symbol = "f",
     .subscript = "h0",
     .valueName = "LDP14",
     .captionName = "Label94"},
    {.number = 15,
     .name = "HelixThreeTurns",
     .field = &ToleranceList::HelixThreeTurns,
     .table = ToleranceTable{{{8, 10, 14, 16, 25, 32},
                              {14, 16, 20, 32, 40, 50},
                              {25, 28, 32, 50, 63, 80},
                              {40, 50, 63, 80, 100, 125},
                              {0, 0, 0, 0, 0, 0}}},
     .sheet = 10,
     .symbol = "f",
     .subscript = "h30",
     .valueName = "LDP15",
     .captionName = "Label93"},
    {.number = 16,
     .name = "EngagementToothToTooth",
     .field = &ToleranceList::EngagementToothToTooth,
     .table = ToleranceTable{{{4, 5, 6, 8, 10, 12},
                              {6, 8, 10, 12, 16, 20},
                              {10, 12, 16, 20, 25, 32},
                              {16, 20, 25, 32, 40, 50},
                              {0, 0, 0, 0, 0, 0}}},
     .sheet = 11,
     .symbol = "F",
     .subscript = "Pb10",
     .valueName = "LDP16",
     .captionName = "Label95"},
    {.number = 17,
     .name = "EngagementError",
     .field = &ToleranceList::EngagementError,
     .table = ToleranceTable{{{8, 10, 12, 16, 20, 25},
                              {12, 14, 18, 25, 32, 40},
                              {16, 22, 28, 40, 50, 63},
                              {32, 40, 50, 63, 80, 100},
                              {0, 0, 0, 0, 0, 0}}},
     .sheet = 12,
     .symbol = "F",
     .subscript = "Pb0",
     .valueName = "LDP17",
     .captionName = "Label96"},
};

inline constexpr std::size_t ToleranceParameterCount = std::size(ToleranceParameters);

static_assert(std::ranges::all_of(ToleranceParameters,
                                  [](const ToleranceParameter& p) {
                                      return &p - ToleranceParameters + 1 == p.number;
                                  }),
              "the parameters are numbered 1, 2, ... in their order");
static_assert(std::ranges::all_of(ToleranceParameters,
                                  [](const ToleranceParameter& p) {
                                      return !p.table ||
                                             std::holds_alternative<int ToleranceList::*>(p.field);
                                  }),
              "a table holds micrometres");
static_assert(std::ranges::all_of(ToleranceParameters,
                                  [](const ToleranceParameter& p) {
                                      return p.name && p.symbol && p.subscript && p.valueName &&
                                             p.captionName;
                                  }),
              "every parameter has its name, formula, value label and caption control");

// One parameter's value in a list: the fit, the micrometres, or nothing where the class
// has no value for it.
using ToleranceValue = std::variant<std::monostate, std::string, int>;

inline ToleranceValue ValueOf(const ToleranceList& list, const ToleranceParameter& parameter) {
    if (const auto* text = std::get_if<std::string ToleranceList::*>(&parameter.field)) {
        return list.**text;
    }
    const int micrometres = list.*std::get<int ToleranceList::*>(parameter.field);
    if (micrometres == 0 && parameter.mayLackValue()) return std::monostate{};
    return micrometres;
}

}  // namespace design
