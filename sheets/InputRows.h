#pragma once

#include <array>

#include "design/HobDesign.h"
#include "sheets/ResultRow.h"

// The five input values as the hob type window sums them up (the labels inside its
// group box) and as the input block of the input and type sheets prints them.
inline constexpr auto InputRows = std::to_array<ResultRow<design::HobDesign>>({
    {31, "Label6", "1. Степень точности :", "id1", "1. Степень точности ",
     numtext::Whole<&design::HobDesign::Degree>},
    {67, "Label7", "2. Модуль нарезаемого колеса (мм) :", "id2",
     "2. Модуль нарезаемого колеса  m, мм", numtext::General<&design::HobDesign::Module>},
    {103, "Label8", "3. Число зубьев :", "id3", "3. Число зубьев  Z",
     numtext::Whole<&design::HobDesign::Zk>},
    {139, "Label9", "4. Материал  колеса :", "id4", "4. Материал колеса ",
     numtext::Text<&design::HobDesign::WheelMaterial>},
    {175, "Label10", "5. Коэффициент высоты :", "id5", "5. Коэффициент высоты ",
     numtext::General<&design::HobDesign::HeightFactor>},
});
