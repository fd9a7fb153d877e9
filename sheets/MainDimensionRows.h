#pragma once

#include <array>

#include "design/HobDesign.h"
#include "sheets/ResultRow.h"

// The twelve main dimensions: window rows from top 35 in steps of 21, sheet rows from
// y 600 in steps of 30. The lead angle's sheet label ends in its symbol, the gamma
// being printed apart and its "mo" on the row's line.
inline constexpr auto MainDimensionRows = std::to_array<ResultRow<design::HobDesign>>({
    {35, "Label2", "Число стружечных канавок  ", "LZ0", "1. Число стружечных канавок   Zo",
     numtext::Whole<&design::HobDesign::Z0>},
    {56, "Label3", "Наружный диаметр  фрезы (мм) ", "LDA0", "2. Наружный диаметр фрезы  Dao, мм",
     numtext::Places<&design::HobDesign::Da0, 2>},
    {77, "Label4", "Величина затылования", "LK", "3. Величина затылования  К ",
     numtext::General<&design::HobDesign::K>},
    {98, "Label1", "Средний расчетный диаметр (мм)", "LDM0",
     "4. Средний расчетный диаметр  Dmo, мм  ", numtext::Places<&design::HobDesign::Dm0, 2>},
    {119,
     "Label6",
     "Угол подъема витков фрезы",
     "LGM0",
     "5. Угол подъема витков фрезы",
     numtext::Angle<&design::HobDesign::GammaM0Deg, &design::HobDesign::GammaM0Min>,
     {500, "mo"}},
    {140, "Label7", "Шаг стружечных канавок (мм)", "LPZ", "6. Шаг стружечных канавок  Pzo, мм",
     numtext::General<&design::HobDesign::Pz0>},
    {161, "Label8", "Рабочая длина фрезы (мм)", "LLR", "7. Рабочая длина фрезы Lр, мм",
     numtext::Whole<&design::HobDesign::Lr>},
    {182, "Label12", "Длина буртиков (мм)", "LBur", "8. Длина буртиков Lб, мм",
     numtext::Whole<&design::HobDesign::Lb>},
    {203, "Label9", "Общая длина фрезы (мм)", "LL", "9. Общая длина фрезы L, мм",
     numtext::Whole<&design::HobDesign::L>},
    {224, "Label10", "Диаметр посадочного отверстия (мм)", "LD0",
     "10.Диаметр посадочного отверстия do, мм ", numtext::Whole<&design::HobDesign::D0>},
    {245, "Label11", "Диаметр буртиков (мм)", "LDB", "11.Диаметр буртиков d1, мм",
     numtext::Whole<&design::HobDesign::D1>},
    {266, "Label14", "Глубина стружечной канавки (мм)", "LHk",
     "12.Глубина стружечной канавки Нк, мм ", numtext::Places<&design::HobDesign::Hk, 2>},
});
