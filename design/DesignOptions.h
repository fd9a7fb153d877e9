#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "Codes.h"
#include "InputRules.h"
#include "Listed.h"

namespace design {

// The lists the input window offers, in their order.
inline constexpr std::array<const char*, 5> DegreeTexts{"7", "8", "9", "10", "11"};
inline constexpr std::array<const char*, 33> ModuleTexts{
    "1",    "1.125", "1.25", "1.375", "1.5",  "1.75", "2",  "2.25", "2.5", "2.75", "3",
    "3.25", "3.5",   "3.75", "4",     "4.25", "4.5",  "5",  "5.5",  "6",   "6.5",  "7",
    "8",    "9",     "10",   "11",    "12",   "14",   "16", "18",   "20",  "22",   "25"};
inline constexpr std::array<const char*, 6> MaterialTexts{
    listed("DesignValues", "Сталь 20 Х"), listed("DesignValues", "Сталь 30"),
    listed("DesignValues", "Сталь 35"),   listed("DesignValues", "Сталь 35 Х"),
    listed("DesignValues", "Сталь 40 Х"), listed("DesignValues", "Сталь 45")};
inline constexpr std::array<const char*, 2> HeightFactorTexts{"1", "0,8"};

// The input texts the input window starts with: the first of each list, 17 teeth.
inline const InputTexts InitialInputTexts{DegreeTexts[0], ModuleTexts[0], "17", MaterialTexts[0],
                                          HeightFactorTexts[0]};

// The relief angles at the tip the hob type window offers, the first one shown at start.
inline constexpr std::array<std::int32_t, 4> ReliefAngles{9, 10, 11, 12};

// An option of the hob type window: its text in the window and its code in the record.
struct NamedOption {
    const char* text;
    std::int32_t code;
};

// Hand: the record's sign, right-hand first as the window shows it at start.
inline constexpr std::array<NamedOption, 2> Hands{
    {{listed("DesignValues", "Правозаходная"), hand::Right},
     {listed("DesignValues", "Левозаходная"), hand::Left}}};
// Profile finish: the record's GrindCode, ground first as the window shows it at start.
inline constexpr std::array<NamedOption, 2> Profiles{
    {{listed("DesignValues", "Шлифованный"), grind::Ground},
     {listed("DesignValues", "Не шлифованный"), grind::Unground}}};

// The option whose text is exactly `text`; none for any other text.
template <std::size_t N>
const NamedOption* OptionOfText(const std::array<NamedOption, N>& options,
                                const std::string& text) {
    for (const NamedOption& option : options) {
        if (text == option.text) return &option;
    }
    return nullptr;
}

// The option whose code is `code`; none for a code the window does not offer.
template <std::size_t N>
const NamedOption* OptionOfCode(const std::array<NamedOption, N>& options, std::int32_t code) {
    for (const NamedOption& option : options) {
        if (code == option.code) return &option;
    }
    return nullptr;
}

}  // namespace design
