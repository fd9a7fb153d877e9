#pragma once

#include <array>

#include "design/HobDesign.h"
#include "sheets/ResultRow.h"

// The normal section: window rows on the left, sheet rows from y 550. The radii's
// sheet labels leave blanks for the rho printed over them.
inline constexpr auto NormalSectionRows = std::to_array<ResultRow<design::HobDesign>>({
    {77, "Label3", wording::words("ToothProfileRows", "Шаг зубьев"), "LPn0", wording::words("ToothProfileRows", "1. Шаг зубьев   Pno, мм"),
     numtext::Places<&design::HobDesign::Pn0, 3>},
    {98, "Label4", wording::words("ToothProfileRows", "Толщина зубьев"), "LSn0", wording::words("ToothProfileRows", "2. Толщина зуба  Sno, мм"),
     numtext::Places<&design::HobDesign::Sn0, 2>},
    {119, "Label5", wording::words("ToothProfileRows", "Высота головки зуба"), "Lha0", wording::words("ToothProfileRows", "3. Высота головки зуба  hao, мм"),
     numtext::Places<&design::HobDesign::Ha0, 2>},
    {140, "Label6", wording::words("ToothProfileRows", "Полная высота зуба"), "Lh0", wording::words("ToothProfileRows", "4. Полная высота зуба ho, мм  "),
     numtext::Places<&design::HobDesign::H0, 2>},
    {161, "Label11", wording::words("ToothProfileRows", "Радиус закругления головки"), "Lra0", wording::words("ToothProfileRows", "5. Радиус закругления головки   ao, мм"),
     numtext::Places<&design::HobDesign::Ra0, 2>},
    {182, "Label12", wording::words("ToothProfileRows", "Радиус закругления ножки"), "Lrf0", wording::words("ToothProfileRows", "6. Радиус закругления ножки    fo, мм"),
     numtext::Places<&design::HobDesign::Rf0, 2>},
});

// The axial section: window rows on the right, sheet rows below the axial drawing. The
// flank angles' sheet labels leave blanks for the alpha printed over them.
inline constexpr auto AxialSectionRows = std::to_array<ResultRow<design::HobDesign>>({
    {77, "Label8", wording::words("ToothProfileRows", "Шаг витков фрезы"), "LPx0", wording::words("ToothProfileRows", "1. Шаг витков фрезы  Pxo, мм"),
     numtext::Places<&design::HobDesign::Px0, 3>},
    {96, "Label9", wording::words("ToothProfileRows", "Угол профиля зуба (прав)"), "LUr", wording::words("ToothProfileRows", "2. Угол профиля зуба (прав)    xRo "),
     numtext::Angle<&design::HobDesign::AlphaR0Deg, &design::HobDesign::AlphaR0Min>},
    {117, "Label10", wording::words("ToothProfileRows", "Угол профиля зуба (лев)"), "LUl", wording::words("ToothProfileRows", "3. Угол профиля зуба (лев)    xLo"),
     numtext::Angle<&design::HobDesign::AlphaL0Deg, &design::HobDesign::AlphaL0Min>},
});
