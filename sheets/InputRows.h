#pragma once

#include <array>

#include "design/HobDesign.h"
#include "sheets/ResultRow.h"

// The five input values as the hob type window sums them up (the labels inside its
// group box) and as the input block of the input and type sheets prints them.
inline constexpr auto InputRows = std::to_array<ResultRow<design::HobDesign>>({
    {31, "Label6", wording::words("InputRows", "1. Степень точности :"), "id1", wording::words("InputRows", "1. Степень точности "),
     numtext::Whole<&design::HobDesign::Degree>},
    {67, "Label7", wording::words("InputRows", "2. Модуль нарезаемого колеса (мм) :"), "id2",
     wording::words("InputRows", "2. Модуль нарезаемого колеса  m, мм"), numtext::General<&design::HobDesign::Module>},
    {103, "Label8", wording::words("InputRows", "3. Число зубьев :"), "id3", wording::words("InputRows", "3. Число зубьев  Z"),
     numtext::Whole<&design::HobDesign::Zk>},
    {139, "Label9", wording::words("InputRows", "4. Материал  колеса :"), "id4", wording::words("InputRows", "4. Материал колеса "),
     numtext::Text<&design::HobDesign::WheelMaterial>},
    {175, "Label10", wording::words("InputRows", "5. Коэффициент высоты :"), "id5", wording::words("InputRows", "5. Коэффициент высоты "),
     numtext::General<&design::HobDesign::HeightFactor>},
});
