#pragma once

#include <array>
#include <string>

#include "generation/WheelGeneration.h"
#include "numbertext/NumberWriting.h"

// What a gear engineer reads of the wheel the hob cuts: one row a measurement, as the
// wheel's window lists it and its sheet prints it, a value for each model.
struct WheelRow {
    const char* label;
    std::string (*value)(const generation::WheelResult& wheel);
};

namespace wheelrows {

using W = generation::WheelResult;
using P = generation::FlankProfile;

template <double W::*Field, int Places>
std::string Value(const W& w) {
    return numtext::SheetNumberFormat(w.*Field, Places);
}

template <P W::*Flank, double P::*Field>
std::string Deviation(const W& w) {
    return numtext::SheetNumberFormat(w.*Flank.*Field, 2);
}

inline std::string Undercut(const W& w) {
    return w.Undercut ? "да" : "нет";
}

// Undercuts of a few nanometres are real: the depth in micrometres shows them.
inline std::string UndercutMicrometres(const W& w) {
    return numtext::SheetNumberFormat(w.UndercutDepth * 1000, 3);
}

inline std::string SpanTeeth(const W& w) {
    return std::to_string(w.SpanTeeth);
}

}  // namespace wheelrows

inline constexpr int WheelPlaces = 4;  // mm: a tenth of a micrometre shows the models apart

inline constexpr auto WheelRows = std::to_array<WheelRow>({
    {"Диаметр впадин df, мм", wheelrows::Value<&wheelrows::W::RootDiameter, WheelPlaces>},
    {"Граничный диаметр dNf, мм", wheelrows::Value<&wheelrows::W::FormDiameter, WheelPlaces>},
    {"Подрезание ножки", wheelrows::Undercut},
    {"Глубина подрезания, мкм", wheelrows::UndercutMicrometres},
    {"Основной диаметр db, мм", wheelrows::Value<&wheelrows::W::BaseDiameter, WheelPlaces>},
    {"Толщина зуба по дуге s, мм",
     wheelrows::Value<&wheelrows::W::ReferenceThickness, WheelPlaces>},
    {"Толщина по хорде sc, мм", wheelrows::Value<&wheelrows::W::ChordalThickness, WheelPlaces>},
    {"Высота до хорды hc, мм", wheelrows::Value<&wheelrows::W::ChordalHeight, WheelPlaces>},
    {"Число зубьев в общей нормали", wheelrows::SpanTeeth},
    {"Длина общей нормали W, мм", wheelrows::Value<&wheelrows::W::SpanLength, WheelPlaces>},
    {"Диаметр роликов D, мм", wheelrows::Value<&wheelrows::W::RollerDiameter, 2>},
    {"Размер по роликам M, мм", wheelrows::Value<&wheelrows::W::OverRollers, WheelPlaces>},
    {"Fα правый, мкм", wheelrows::Deviation<&wheelrows::W::right, &wheelrows::P::total>},
    {"Fα левый, мкм", wheelrows::Deviation<&wheelrows::W::left, &wheelrows::P::total>},
    {"ffα правый, мкм", wheelrows::Deviation<&wheelrows::W::right, &wheelrows::P::form>},
    {"ffα левый, мкм", wheelrows::Deviation<&wheelrows::W::left, &wheelrows::P::form>},
    {"fHα правый, мкм", wheelrows::Deviation<&wheelrows::W::right, &wheelrows::P::slope>},
    {"fHα левый, мкм", wheelrows::Deviation<&wheelrows::W::left, &wheelrows::P::slope>},
    {"Наименьший радиус галтели, мм",
     wheelrows::Value<&wheelrows::W::FilletRadiusMin, WheelPlaces>},
    {"Радиус галтели при 30°, мм", wheelrows::Value<&wheelrows::W::FilletRadius30, WheelPlaces>},
    {"Хорда у ножки при 30° sFn, мм", wheelrows::Value<&wheelrows::W::RootChord30, WheelPlaces>},
});

// The columns' heads: the flat model and the thread model.
inline constexpr const char* FlatModelHead = "Рейка";
inline constexpr const char* ThreadModelHead = "Виток фрезы";
