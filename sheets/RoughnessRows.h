#pragma once

#include <array>
#include <string>

#include "design/RoughnessAndCutting.h"
#include "sheets/ResultRow.h"

// The six roughness values: window rows from top 51 in steps of 21, sheet rows from
// y 200.
inline constexpr auto RoughnessRows = std::to_array<ResultRow<design::RoughnessAndCutting>>({
    {51, "Label2", wording::words("RoughnessRows", "Посадочное  отверстие, Ra "), "LRa1", wording::words("RoughnessRows", "1. Посадочное отверстие Ra"),
     numtext::Text<&design::RoughnessAndCutting::RaBore>},
    {72, "Label3", wording::words("RoughnessRows", "Передняя поверхность, Rz "), "LRa2", wording::words("RoughnessRows", "2. Передняя поверхность  Rz"),
     numtext::Text<&design::RoughnessAndCutting::RzFace>},
    {93, "Label4", wording::words("RoughnessRows", "Задняя боковая поверхность зуба, Rz"), "LRa3",
     wording::words("RoughnessRows", "3. Задняя боковая поверхность зуба  Rz"),
     numtext::Text<&design::RoughnessAndCutting::RzFlank>},
    {114, "Label5", wording::words("RoughnessRows", "Задняя поверхность по вершинам зуба, Rz"), "LRa4",
     wording::words("RoughnessRows", "4. Задняя поверхность по вершинам зуба  Rz"),
     numtext::Text<&design::RoughnessAndCutting::RzTip>},
    {135, "Label6", wording::words("RoughnessRows", "Цилиндрическая поверхность буртика, Rz"), "LRa5",
     wording::words("RoughnessRows", "5. Цилиндрическая поверхность буртика  Rz"),
     numtext::Text<&design::RoughnessAndCutting::RzCollar>},
    {156, "Label7", wording::words("RoughnessRows", "Торец буртика, Ra "), "LRa6", wording::words("RoughnessRows", "6. Торец буртика  Ra"),
     numtext::Text<&design::RoughnessAndCutting::RaCollarEnd>},
});

// One column of a cutting-data row: its value label and where the window and the
// sheet put the value.
struct CuttingColumn {
    const char* valueName;
    int x;
    int sheetX;
    numtext::FieldText<design::RoughnessAndCutting> value;
};

// A cutting-data row: a value for the machined surface of Ra 12,5 µm on the left and
// for Ra 6,3 µm on the right.
struct CuttingRow {
    int top;
    const char* captionName;
    wording::Words caption;
    wording::Words sheetLabel;
    CuttingColumn left;
    CuttingColumn right;
};

// The column heads are the two roughness grades themselves.
inline std::string RoughGrade(const design::RoughnessAndCutting&, numtext::Medium) {
    return "12,5";
}
inline std::string FineGrade(const design::RoughnessAndCutting&, numtext::Medium) {
    return "6,3";
}

// The cutting data: window rows below the material, sheet rows on lines 15 to 17.
inline constexpr auto CuttingRows = std::to_array<CuttingRow>({
    {305,
     "Label10",
     wording::words("RoughnessRows", "Шероховатость обработ. поверхности Ra, мкм"),
     wording::words("RoughnessRows", "1. Шероховатость обработ. поверхности Ra, мкм"),
     {"RR2", 393, 706, RoughGrade},
     {"RR22", 461, 825, FineGrade}},
    {326,
     "Label11",
     wording::words("RoughnessRows", "Подача, мм/об"),
     wording::words("RoughnessRows", "2. Подача мм/об"),
     {"RR3", 387, 700, numtext::Text<&design::RoughnessAndCutting::FeedRa125>},
     {"RR33", 450, 815, numtext::Text<&design::RoughnessAndCutting::FeedRa63>}},
    {347,
     "Label12",
     wording::words("RoughnessRows", "Скорость резания, м/мин "),
     wording::words("RoughnessRows", "3. Скорость резания м/мин"),
     {"RR4", 389, 702, numtext::Text<&design::RoughnessAndCutting::SpeedRa125>},
     {"RR44", 453, 818, numtext::Text<&design::RoughnessAndCutting::SpeedRa63>}},
});
