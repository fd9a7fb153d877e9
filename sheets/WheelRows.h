/*
 * Describes the table of wheel measurements as data: each row pairs a label with a function that
 * turns a wheel result into finished text. A reader of the table calls that function once for each
 * model's result and needs no knowledge of the fields or their units. Rounding and unit conversion
 * therefore happen in the small functions here, and their output has to agree with the unit
 * written in the row's label.
 */
#pragma once

#include <array>
#include <string>

#include "generation/WheelGeneration.h"
#include "design/Listed.h"
#include "numbertext/NumberWriting.h"
#include "wording/Words.h"

// What a gear engineer reads of the wheel the hob cuts: one row a measurement, as the
// wheel's window lists it and its sheet prints it, a value for each model.
struct WheelRow {
    wording::Words label;
    // A plain function pointer, so the whole table can be constexpr; whatever sets one row apart
    // from another has to be a template argument or a function of its own.
    std::string (*value)(const generation::WheelResult& wheel);
};

namespace wheelrows {

using W = generation::WheelResult;
using P = generation::FlankProfile;

// The field and the number of places are template arguments, so each instantiation has the exact
// signature WheelRow::value asks for. The number is written in the unit it is stored in.
template <double W::*Field, int Places>
std::string Value(const W& w) {
    return numtext::SheetNumberFormat(w.*Field, Places);
}

// Reaches the number in two steps, first the flank and then its deviation, so one template serves
// right and left. There is no scaling: the fields must already be in the micrometres their labels
// name.
template <P W::*Flank, double P::*Field>
std::string Deviation(const W& w) {
    return numtext::SheetNumberFormat(w.*Flank.*Field, 2);
}

inline std::string Undercut(const W& w) {
    return w.Undercut ? design::listed("DesignValues", "да") : design::listed("DesignValues", "нет");
}

// Undercuts of a few nanometres are real: the depth in micrometres shows them.
inline std::string UndercutMicrometres(const W& w) {
    // The depth is held in millimetres: 0.000005 mm * 1000 is 0.005 µm, which three places still
    // show, while two would not.
    return numtext::SheetNumberFormat(w.UndercutDepth * 1000, 3);
}

inline std::string SpanTeeth(const W& w) {
    return std::to_string(w.SpanTeeth);
}

}  // namespace wheelrows

inline constexpr int WheelPlaces = 4;  // mm: a tenth of a micrometre shows the models apart

// The row order is the order in which the measurements are listed.
inline constexpr auto WheelRows = std::to_array<WheelRow>({
    {wording::words("WheelRows", "Диаметр впадин df, мм"), wheelrows::Value<&wheelrows::W::RootDiameter, WheelPlaces>},
    {wording::words("WheelRows", "Граничный диаметр dNf, мм"), wheelrows::Value<&wheelrows::W::FormDiameter, WheelPlaces>},
    {wording::words("WheelRows", "Подрезание ножки"), wheelrows::Undercut},
    {wording::words("WheelRows", "Глубина подрезания, мкм"), wheelrows::UndercutMicrometres},
    {wording::words("WheelRows", "Основной диаметр db, мм"), wheelrows::Value<&wheelrows::W::BaseDiameter, WheelPlaces>},
    {wording::words("WheelRows", "Толщина зуба по дуге s, мм"),
     wheelrows::Value<&wheelrows::W::ReferenceThickness, WheelPlaces>},
    {wording::words("WheelRows", "Толщина по хорде sc, мм"), wheelrows::Value<&wheelrows::W::ChordalThickness, WheelPlaces>},
    {wording::words("WheelRows", "Высота до хорды hc, мм"), wheelrows::Value<&wheelrows::W::ChordalHeight, WheelPlaces>},
    {wording::words("WheelRows", "Число зубьев в общей нормали"), wheelrows::SpanTeeth},
    {wording::words("WheelRows", "Длина общей нормали W, мм"), wheelrows::Value<&wheelrows::W::SpanLength, WheelPlaces>},
    {wording::words("WheelRows", "Диаметр роликов D, мм"), wheelrows::Value<&wheelrows::W::RollerDiameter, 2>},
    {wording::words("WheelRows", "Размер по роликам M, мм"), wheelrows::Value<&wheelrows::W::OverRollers, WheelPlaces>},
    {wording::words("WheelRows", "Fα правый, мкм"), wheelrows::Deviation<&wheelrows::W::right, &wheelrows::P::total>},
    {wording::words("WheelRows", "Fα левый, мкм"), wheelrows::Deviation<&wheelrows::W::left, &wheelrows::P::total>},
    {wording::words("WheelRows", "ffα правый, мкм"), wheelrows::Deviation<&wheelrows::W::right, &wheelrows::P::form>},
    {wording::words("WheelRows", "ffα левый, мкм"), wheelrows::Deviation<&wheelrows::W::left, &wheelrows::P::form>},
    {wording::words("WheelRows", "fHα правый, мкм"), wheelrows::Deviation<&wheelrows::W::right, &wheelrows::P::slope>},
    {wording::words("WheelRows", "fHα левый, мкм"), wheelrows::Deviation<&wheelrows::W::left, &wheelrows::P::slope>},
    {wording::words("WheelRows", "Наименьший радиус галтели, мм"),
     wheelrows::Value<&wheelrows::W::FilletRadiusMin, WheelPlaces>},
    {wording::words("WheelRows", "Радиус галтели при 30°, мм"), wheelrows::Value<&wheelrows::W::FilletRadius30, WheelPlaces>},
    {wording::words("WheelRows", "Хорда у ножки при 30° sFn, мм"), wheelrows::Value<&wheelrows::W::RootChord30, WheelPlaces>},
});

// The columns' heads: the flat model and the thread model.
inline constexpr wording::Words FlatModelHead = wording::words("WheelRows", "Рейка");
inline constexpr wording::Words ThreadModelHead = wording::words("WheelRows", "Виток фрезы");
