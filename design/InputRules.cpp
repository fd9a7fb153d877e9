#include "InputRules.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <vector>

#include "numbertext/NumberReading.h"

namespace design {

using numtext::ReadReal;
using numtext::ReadWhole;
using numtext::RealConversionMessage;
using numtext::WholeConversionMessage;

namespace {

const std::string BadDegree = "Неверная степень точности ";
const std::string BadModule = "Неверный модуль ";
const std::string BadTeeth = "Неверное число зубьев ";
const std::string BadMaterial = "Неверная марка материала ";
const std::string BadHeight = "Неверный коэффициент высоты ";

bool TeethInRange(std::int32_t teeth) {
    return teeth >= MinWheelTeeth && teeth <= MaxWheelTeeth;
}

Outcome Warning(const std::string& text) {
    return {Outcome::Warning, text};
}

Outcome ConversionError(const std::string& message) {
    return {Outcome::ConversionError, message};
}

struct ModuleRow {
    std::vector<std::string_view> texts;
    std::string_view label;
};

// In the order the rows are tested; the series compares texts, not values.
const std::array<ModuleRow, 3> ModuleSeries{{
    {{"1.125", "1.375", "1.75", "2.25", "2.75", "4.5", "5.5", "7", "9", "11", "14", "18", "22"},
     "Модуль - стандартный, 2-го ряда"},
    {{"1", "1.25", "1.5", "2", "2.5", "3", "3.5", "4", "5", "6", "8", "10", "12", "16", "20", "25"},
     "Модуль - стандартный, 1-го ряда"},
    {{"3.25", "3.75", "4.25", "6.5"}, "Модуль - стандартный, 3-го ряда"},
}};

bool IsDigitKey(char32_t key) {
    return key >= U'0' && key <= U'9';
}

}  // namespace

int CountPoints(const std::string& text) {
    if (text.empty()) return -1;
    return static_cast<int>(std::count(text.begin(), text.end(), '.'));
}

std::string ModuleRowText(const std::string& moduleText) {
    for (const ModuleRow& row : ModuleSeries) {
        if (std::find(row.texts.begin(), row.texts.end(), moduleText) != row.texts.end())
            return std::string(row.label);
    }
    return "Модуль - нестандартный";
}

Outcome ReadModule(const std::string& moduleText, HobDesign& design) {
    std::string workingCopy = moduleText;
    const int points = CountPoints(workingCopy);
    // A leading point stays, so ".5" fails to read instead of passing as 0,5.
    if (points == 1 && workingCopy.front() != '.') workingCopy[workingCopy.find('.')] = ',';
    if (points > 1 || points == -1) return Warning(BadModule + moduleText);

    const std::optional<double> module = ReadReal(workingCopy);
    if (!module) return ConversionError(RealConversionMessage(workingCopy));
    design.Module = *module;  // kept even when the range check below refuses it
    if (design.Module > 25 || !(design.Module >= 1)) return Warning(BadModule + moduleText);
    return {};
}

Outcome AcceptInputData(const InputTexts& texts, HobDesign& design) {
    if (texts.Degree.empty()) return Warning(BadDegree);
    const std::optional<std::int32_t> degree = ReadWhole(texts.Degree);
    if (!degree) return ConversionError(WholeConversionMessage(texts.Degree));
    design.Degree = *degree;

    if (const Outcome module = ReadModule(texts.Module, design); !module.accepted()) return module;

    if (texts.Zk.empty()) return Warning(BadTeeth);
    const std::optional<std::int32_t> teeth = ReadWhole(texts.Zk);
    if (!teeth) return ConversionError(WholeConversionMessage(texts.Zk));
    design.Zk = *teeth;  // kept even when the range check below refuses it
    if (!TeethInRange(design.Zk)) return Warning(BadTeeth + texts.Zk);

    if (texts.WheelMaterial.empty()) return Warning(BadMaterial);
    design.WheelMaterial = texts.WheelMaterial;

    if (texts.HeightFactor.empty()) return Warning(BadHeight);
    const std::optional<double> height = ReadReal(texts.HeightFactor);
    if (!height) return ConversionError(RealConversionMessage(texts.HeightFactor));
    design.HeightFactor = *height;
    return {};
}

Outcome ConfirmInputData(const InputTexts& texts, HobDesign& design) {
    Outcome outcome = AcceptInputData(texts, design);
    if (outcome.accepted()) design.HobType = hobtype::None;
    return outcome;
}

KeyVerdict FixedFieldKey(char32_t) {
    return {};
}

KeyVerdict ModuleFieldKey(const std::string& fieldText, char32_t key, HobDesign& design) {
    if (key == EnterKey) {
        if (fieldText.empty()) return {};
        return {false, ReadModule(fieldText, design)};
    }
    return {IsDigitKey(key) || key == U'.' || key == BackspaceKey, {}};
}

KeyVerdict ToothFieldKey(const std::string& fieldText, char32_t key, HobDesign& design) {
    if (fieldText.empty()) {
        design.Zk = 0;
    } else {
        const std::optional<std::int32_t> teeth = ReadWhole(fieldText);
        if (!teeth) return {false, ConversionError(WholeConversionMessage(fieldText))};
        design.Zk = *teeth;
    }
    if (key == EnterKey) {
        if (fieldText.empty() || !TeethInRange(design.Zk))
            return {false, Warning(BadTeeth + fieldText)};
        return {};
    }
    return {IsDigitKey(key) || key == BackspaceKey, {}};
}

}  // namespace design
