#pragma once

#include <array>

#include "design/HobDesign.h"
#include "sheets/ResultRow.h"

// The twelve main dimensions: window rows from top 35 in steps of 21, sheet rows from
// y 600 in steps of 30. The lead angle's sheet label ends in its symbol, the gamma
// being printed apart and its "mo" on the row's line.
inline constexpr auto MainDimensionRows = std::to_array<ResultRow<design::HobDesign>>({
    {35, "Label2", wording::words("MainDimensionRows", "Число стружечных канавок  "), "LZ0", wording::words("MainDimensionRows", "1. Число стружечных канавок   Zo"),
     numtext::Whole<&design::HobDesign::Z0>},
    {56, "Label3", wording::words("MainDimensionRows", "Наружный диаметр  фрезы (мм) "), "LDA0", wording::words("MainDimensionRows", "2. Наружный диаметр фрезы  Dao, мм"),
     numtext::Places<&design::HobDesign::Da0, 2>},
    {77, "Label4", wording::words("MainDimensionRows", "Величина затылования"), "LK", wording::words("MainDimensionRows", "3. Величина затылования  К "),
     numtext::General<&design::HobDesign::K>},
    {98, "Label1", wording::words("MainDimensionRows", "Средний расчетный диаметр (мм)"), "LDM0",
     wording::words("MainDimensionRows", "4. Средний расчетный диаметр  Dmo, мм  "), numtext::Places<&design::HobDesign::Dm0, 2>},
    {119,
     "Label6",
     wording::words("MainDimensionRows", "Угол подъема витков фрезы"),
     "LGM0",
     wording::words("MainDimensionRows", "5. Угол подъема витков фрезы"),
     numtext::Angle<&design::HobDesign::GammaM0Deg, &design::HobDesign::GammaM0Min>,
     {500, "mo"}},
    {140, "Label7", wording::words("MainDimensionRows", "Шаг стружечных канавок (мм)"), "LPZ", wording::words("MainDimensionRows", "6. Шаг стружечных канавок  Pzo, мм"),
     numtext::General<&design::HobDesign::Pz0>},
    {161, "Label8", wording::words("MainDimensionRows", "Рабочая длина фрезы (мм)"), "LLR", wording::words("MainDimensionRows", "7. Рабочая длина фрезы Lр, мм"),
     numtext::Whole<&design::HobDesign::Lr>},
    {182, "Label12", wording::words("MainDimensionRows", "Длина буртиков (мм)"), "LBur", wording::words("MainDimensionRows", "8. Длина буртиков Lб, мм"),
     numtext::Whole<&design::HobDesign::Lb>},
    {203, "Label9", wording::words("MainDimensionRows", "Общая длина фрезы (мм)"), "LL", wording::words("MainDimensionRows", "9. Общая длина фрезы L, мм"),
     numtext::Whole<&design::HobDesign::L>},
    {224, "Label10", wording::words("MainDimensionRows", "Диаметр посадочного отверстия (мм)"), "LD0",
     wording::words("MainDimensionRows", "10.Диаметр посадочного отверстия do, мм "), numtext::Whole<&design::HobDesign::D0>},
    {245, "Label11", wording::words("MainDimensionRows", "Диаметр буртиков (мм)"), "LDB", wording::words("MainDimensionRows", "11.Диаметр буртиков d1, мм"),
     numtext::Whole<&design::HobDesign::D1>},
    {266, "Label14", wording::words("MainDimensionRows", "Глубина стружечной канавки (мм)"), "LHk",
     wording::words("MainDimensionRows", "12.Глубина стружечной канавки Нк, мм "), numtext::Places<&design::HobDesign::Hk, 2>},
});
