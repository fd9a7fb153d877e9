#pragma once

#include <cstdint>
#include <string>

#include "HobDesign.h"
#include "Outcome.h"

namespace design {

// The five texts of the input window as the user left them.
struct InputTexts {
    std::string Degree, Module, Zk, WheelMaterial, HeightFactor;
};

// The numbers of teeth of a wheel the program designs a hob for.
inline constexpr std::int32_t MinWheelTeeth = 17;
inline constexpr std::int32_t MaxWheelTeeth = 150;

// The number of points in a text; -1 for the empty text.
int CountPoints(const std::string& text);

// The standard series a module text belongs to; the series compares texts, not values.
enum class ModuleSeries { First, Second, Third, NonStandard };
ModuleSeries ModuleSeriesOf(const std::string& moduleText);

// Reads the module text (point turned into a comma) into Module, then checks its range.
Outcome ReadModule(const std::string& moduleText, HobDesign& design);

// The checks of the five texts in their order, storing as they go; stops at the first failure.
Outcome AcceptInputData(const InputTexts& texts, HobDesign& design);

// AcceptInputData, and on success HobType := 0 (the OK of the input window).
Outcome ConfirmInputData(const InputTexts& texts, HobDesign& design);

// Keystroke rules. A key is a Unicode code point; Backspace is 8 and Enter is 13.
inline constexpr char32_t BackspaceKey = 8;
inline constexpr char32_t EnterKey = 13;

// What a field does with a typed character: whether it reaches the text, and what
// must be reported first (Accepted when nothing).
struct KeyVerdict {
    bool passes = false;
    Outcome outcome;
};

// Degree, material and height coefficient fields: their values come from their lists only.
KeyVerdict FixedFieldKey(char32_t key);

// Module field: digits, the point and Backspace pass; Enter on a non-empty text reads the module.
KeyVerdict ModuleFieldKey(const std::string& fieldText, char32_t key, HobDesign& design);

// Tooth field: Zk follows the text before the key is applied; Enter checks the range;
// digits and Backspace pass.
KeyVerdict ToothFieldKey(const std::string& fieldText, char32_t key, HobDesign& design);

}  // namespace design
