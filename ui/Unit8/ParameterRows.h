/*
 * Holds the texts and label names for showing the seventeen tolerance parameters, as one table
 * fixed at compile time. A row leads to its design record by its number, through parameterOf. A
 * design sign leads through signStyle to the character, font size and height it is shown with. The
 * table keeps no values and no state, and a compile-time check guards its order, because the
 * number doubles as a position.
 */
#pragma once

#include <algorithm>
#include <array>

#include "design/ToleranceParameters.h"

// How the tolerance window and its sheet show one parameter of design::ToleranceParameters:
// on its tab sheet, in the list and on paper.
struct ParameterRow {
    // Counts from 1, so the matching index is number - 1, both here and in
    // design::ToleranceParameters.
    int number;  // the parameter's row of design::ToleranceParameters
    // The seventeen rows share sheets 0 to 12: sheets 0, 1, 5 and 6 carry two parameters each and
    // the other nine carry one.
    int sheet;   // its tab sheet, 0 for Tab1; two parameters share a sheet left and right
    // Title, list caption and printed text are kept apart because they differ in more than line
    // breaks. Parameter 7 names the flutes in its title and in print but not in the list, and
    // parameter 11 names the hob only in print. None can be derived from another.
    const char* title;
    // Null when the title fits on one line, as for parameters 5 and 6, so it has to be tested
    // before use.
    const char* secondTitle = nullptr;  // a title of two lines
    const char* symbol;                 // the formula's letter and its subscript
    const char* subscript;
    // Not to be built from the number: parameter 1 has "L11", while the others run from "LDP2" to
    // "LDP17".
    const char* valueName;  // the value label of its sheet
    // These names do not follow the parameter order either: parameters 3 and 4 have "Label78" and
    // "Label75".
    const char* captionName;
    const char* caption;  // in the list
    // A caption of two lines; the value stands on the second.
    const char* secondCaptionName = nullptr;
    // Goes together with secondCaptionName: both are set or both are null. Only parameter 12 sets
    // them.
    const char* secondCaption = nullptr;
    // One line even where the title or the caption takes two, and without the colon that ends the
    // list captions.
    const char* printed;  // its row on paper; from 10 on no blank after the number's point
};

// The initialisers are designated, so the fields of a row must keep the order of the declaration,
// and only those with a default of null are left out. The array size comes from the design side: a
// surplus row does not compile, and a missing one leaves a row of zeros at the end, which the
// check below rejects.
inline constexpr std::array<ParameterRow, design::ToleranceParameterCount> ParameterRows = {{
    {.number = 1,
     .sheet = 0,
     .title = "1. Диаметр посадочного ",
     .secondTitle = "отверстия",
     .symbol = "f",
     .subscript = "d",
     .valueName = "L11",
     .captionName = "Label36",
     .caption = "1. Диаметр посадочного отверстия :",
     .printed = "1. Диаметр посадочного отверстия "},
    {.number = 2,
     .sheet = 0,
     .title = "2. Радиальное биение",
     .secondTitle = "буртиков",
     .symbol = "f",
     .subscript = "y",
     .valueName = "LDP2",
     .captionName = "Label74",
     .caption = "2. Радиальное биение буртиков :",
     .printed = "2. Радиальное биение буртиков "},
    {.number = 3,
     .sheet = 1,
     .title = "3. Торцовое биение",
     .secondTitle = "буртиков",
     .symbol = "f",
     .subscript = "t",
     .valueName = "LDP3",
     .captionName = "Label78",
     .caption = "3. Торцовое биение буртиков :",
     .printed = "3. Торцовое биение буртиков "},
    {.number = 4,
     .sheet = 1,
     .title = "4. Радиальное биение",
     .secondTitle = "по вершинам зубьев",
     .symbol = "f",
     .subscript = "rda",
     .valueName = "LDP4",
     .captionName = "Label75",
     .caption = "4. Радиальное биение по вершинам зубьев :",
     .printed = "4. Радиальное биение по вершинам зубьев "},
    {.number = 5,
     .sheet = 2,
     .title = "5. Профиль передней поверхности",
     .symbol = "f",
     .subscript = "γ",
     .valueName = "LDP5",
     .captionName = "Label97",
     .caption = "5. Профиль передней поверхности :",
     .printed = "5. Профиль передней поверхности "},
    {.number = 6,
     .sheet = 3,
     .title = "6. Разность соседних окружных шагов",
     .symbol = "f",
     .subscript = "uo",
     .valueName = "LDP6",
     .captionName = "Label98",
     .caption = "6. Разность соседних окружных шагов :",
     .printed = "6. Разность соседних окружных шагов "},
    {.number = 7,
     .sheet = 4,
     .title = "7. Накопленная погрешность окружного шага",
     .secondTitle = " стружечных канавок",
     .symbol = "F",
     .subscript = "P0",
     .valueName = "LDP7",
     .captionName = "Label82",
     .caption = "7. Накопленная погрешность окружного шага :",
     .printed = "7. Накопленная погрешность окружного шага стружечных канавок "},
    {.number = 8,
     .sheet = 5,
     .title = "8. Направление стру-",
     .secondTitle = "жечных  канавок",
     .symbol = "f",
     .subscript = "x",
     .valueName = "LDP8",
     .captionName = "Label87",
     .caption = "8. Направление стружечных канавок :",
     .printed = "8. Направление стружечных канавок "},
    {.number = 9,
     .sheet = 5,
     .title = "9. Профиль зуба",
     .symbol = "f",
     .subscript = "f0",
     .valueName = "LDP9",
     .captionName = "Label88",
     .caption = "9. Профиль зуба  :",
     .printed = "9. Профиль зуба "},
    {.number = 10,
     .sheet = 6,
     .title = "10. Толщина зуба",
     .symbol = "T",
     .subscript = "s0",
     .valueName = "LDP10",
     .captionName = "Label89",
     .caption = "10. Толщина зуба :",
     .printed = "10.Толщина зуба "},
    {.number = 11,
     .sheet = 6,
     .title = "11. Осевой шаг",
     .symbol = "f",
     .subscript = "px0",
     .valueName = "LDP11",
     .captionName = "Label90",
     .caption = "11. Осевой шаг :",
     .printed = "11.Осевой шаг фрезы "},
    {.number = 12,
     .sheet = 7,
     .title = "12. Накопленное отклонение  шага на длине ",
     .secondTitle = "любых трех  шагов",
     .symbol = "f",
     .subscript = "px30",
     .valueName = "LDP12",
     .captionName = "Label91",
     .caption = "12. Накопленное отклонение шага ",
     .secondCaptionName = "Label99",
     .secondCaption = "на длине  любых трех шагов :",
     .printed = "12.Накопленное отклонение шага на длине любых трех шагов "},
    {.number = 13,
     .sheet = 8,
     .title = "13. Винтовая линия фрезы от зуба к зубу",
     .symbol = "f",
     .subscript = "h10",
     .valueName = "LDP13",
     .captionName = "Label92",
     .caption = "13. Винтовая линия фрезы от зуба к зубу :",
     .printed = "13.Винтовая линия фрезы от зуба к зубу "},
    {.number = 14,
     .sheet = 9,
     .title = "14. Винтовая линия фрезы на одном обороте",
     .symbol = "f",
     .subscript = "h0",
     .valueName = "LDP14",
     .captionName = "Label94",
     .caption = "14. Винтовая линия фрезы на одном обороте :",
     .printed = "14.Винтовая линия фрезы на одном обороте "},
    {.number = 15,
     .sheet = 10,
     .title = "15. Винтовая линия на трех  оборотах",
     .symbol = "f",
     .subscript = "h30",
     .valueName = "LDP15",
     .captionName = "Label93",
     .caption = "15. Винтовая линия на трех оборотах :",
     .printed = "15.Винтовая линия фрезы на трех оборотах "},
    {.number = 16,
     .sheet = 11,
     .title = "16. Погрешность зацепления от зуба к зубу",
     .symbol = "F",
     .subscript = "Pb10",
     .valueName = "LDP16",
     .captionName = "Label95",
     .caption = "16. Погрешность зацепления от зуба к зубу :",
     .printed = "16.Погрешность зацепления от зуба к зубу "},
    {.number = 17,
     .sheet = 12,
     .title = "17. Погрешность зазепления",
     .symbol = "F",
     .subscript = "Pb0",
     .valueName = "LDP17",
     .captionName = "Label96",
     .caption = "17. Погрешность зацепления :",
     .printed = "17.Погрешность зацепления "},
}};

// Stops the build when a row is inserted, removed or moved without renumbering, since parameterOf
// would then pair texts with the wrong parameter.
static_assert(std::ranges::all_of(ParameterRows,
                                  [](const ParameterRow& row) {
                                      // The distance from the start of the array is the index, so
                                      // the third row gives 2 + 1 = 3. The row has to be taken by
                                      // reference, because a copy would have an address outside
                                      // the array.
                                      return &row - ParameterRows.data() + 1 == row.number;
                                  }),
              "one row for each parameter, in their order");

// Needs a number from 1 to ToleranceParameterCount, as the rows above have. It also relies on the
// design table being in the same order, which the check above does not cover, as it compares the
// rows only with their own positions.
inline const design::ToleranceParameter& parameterOf(const ParameterRow& row) {
    return design::ToleranceParameters[row.number - 1];
}

// The sign written before a value, on its sheet in its own label and in the list with it.
struct SignStyle {
    const char* text;  // nullptr: none
    int pixels;        // the sheet's font
    // The height at which the sign stands on the sheet. Like the font size it means something only
    // when text is not null.
    int top;
};

// Usable at compile time. The switch has no default, so a compiler that warns about unhandled
// enumerators will point here when a sign is added; until then a new sign would show as none.
constexpr SignStyle signStyle(design::ToleranceSign sign) {
    switch (sign) {
        case design::ToleranceSign::PlusMinus:
            return {"±", 24, 178};
        case design::ToleranceSign::Minus:
            // The minus has the larger font and starts 7 pixels higher, which brings both signs to
            // nearly the same lower edge: 171 + 32 = 203 against 178 + 24 = 202.
            return {"-", 32, 171};
        case design::ToleranceSign::None:
            break;
    }
    return {nullptr, 0, 0};
}
