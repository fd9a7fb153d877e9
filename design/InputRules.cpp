/*
 * Checks the texts of the input window and stores their values in the design record, either all at
 * once on confirmation or key by key while a field is edited. AcceptInputData and the Enter key of
 * the module field share ReadModule, so both apply the same module rules. Failures come back as an
 * Outcome, and values stored before a failure stay in the record.
 */
#include "InputRules.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <vector>

#include "numbertext/NumberReading.h"

namespace design {

using numtext::ReadReal;
using numtext::ReadWhole;

namespace {

bool TeethInRange(std::int32_t teeth) {
    return teeth >= MinWheelTeeth && teeth <= MaxWheelTeeth;
}

Outcome NotAReal(const std::string& text) {
    return ConversionErrorOf(Outcome::NotAReal, text);
}
Outcome NotAWhole(const std::string& text) {
    return ConversionErrorOf(Outcome::NotAWhole, text);
}

// The rows hold 13, 16 and 4 texts, hence a vector in each. The views point at string literals,
// which live as long as the program.
struct ModuleRow {
    std::vector<std::string_view> texts;
    ModuleSeries series;
};

// In the order the rows are tested; the series compares texts, not values.
const std::array<ModuleRow, 3> ModuleRows{{
    {{"1.125", "1.375", "1.75", "2.25", "2.75", "4.5", "5.5", "7", "9", "11", "14", "18", "22"},
     ModuleSeries::Second},
    {{"1", "1.25", "1.5", "2", "2.5", "3", "3.5", "4", "5", "6", "8", "10", "12", "16", "20", "25"},
     ModuleSeries::First},
    {{"3.25", "3.75", "4.25", "6.5"}, ModuleSeries::Third},
}};

bool IsDigitKey(char32_t key) {
    return key >= U'0' && key <= U'9';
}

}  // namespace

// The -1 lets ReadModule tell an empty text from one without a point, such as "2", which is valid.
int CountPoints(const std::string& text) {
    if (text.empty()) return -1;
    return static_cast<int>(std::count(text.begin(), text.end(), '.'));
}

// "1.5" is in the first series, but "1.50" and "1,5" are NonStandard.
ModuleSeries ModuleSeriesOf(const std::string& moduleText) {
    for (const ModuleRow& row : ModuleRows) {
        if (std::find(row.texts.begin(), row.texts.end(), moduleText) != row.texts.end())
            return row.series;
    }
    return ModuleSeries::NonStandard;
}

Outcome ReadModule(const std::string& moduleText, HobDesign& design) {
    // Only the copy gets the comma, so "2.5" is read as "2,5" while the range warning still quotes
    // the text as typed. A conversion error quotes the copy.
    std::string workingCopy = moduleText;
    const int points = CountPoints(workingCopy);
    // A leading point stays, so ".5" fails to read instead of passing as 0,5.
    if (points == 1 && workingCopy.front() != '.') workingCopy[workingCopy.find('.')] = ',';
    if (points > 1 || points == -1) return WarningOf(Outcome::BadModule, moduleText);

    const std::optional<double> module = ReadReal(workingCopy);
    if (!module) return NotAReal(workingCopy);
    design.Module = *module;  // kept even when the range check below refuses it
    // 1 and 25 themselves pass. The negated comparison would also refuse a NaN, which `Module < 1`
    // would let through.
    if (design.Module > 25 || !(design.Module >= 1)) return WarningOf(Outcome::BadModule, moduleText);
    return {};
}

Outcome AcceptInputData(const InputTexts& texts, HobDesign& design) {
    if (texts.Degree.empty()) return WarningOf(Outcome::BadDegree);
    const std::optional<std::int32_t> degree = ReadWhole(texts.Degree);
    if (!degree) return NotAWhole(texts.Degree);
    design.Degree = *degree;

    if (const Outcome module = ReadModule(texts.Module, design); !module.accepted()) return module;

    if (texts.Zk.empty()) return WarningOf(Outcome::BadTeeth);
    const std::optional<std::int32_t> teeth = ReadWhole(texts.Zk);
    if (!teeth) return NotAWhole(texts.Zk);
    design.Zk = *teeth;  // kept even when the range check below refuses it
    if (!TeethInRange(design.Zk)) return WarningOf(Outcome::BadTeeth, texts.Zk);

    if (texts.WheelMaterial.empty()) return WarningOf(Outcome::BadMaterial);
    design.WheelMaterial = texts.WheelMaterial;

    if (texts.HeightFactor.empty()) return WarningOf(Outcome::BadHeight);
    const std::optional<double> height = ReadReal(texts.HeightFactor);
    if (!height) return NotAReal(texts.HeightFactor);
    design.HeightFactor = *height;
    return {};
}

Outcome ConfirmInputData(const InputTexts& texts, HobDesign& design) {
    Outcome outcome = AcceptInputData(texts, design);
    // A new degree or module may admit other types, and TypeSelection would let the old choice win
    // over its preselection.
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
    // The comma is held back, so a fraction is typed with the point that ReadModule converts.
    return {IsDigitKey(key) || key == U'.' || key == BackspaceKey, {}};
}

// The text does not yet contain the key: typing 7 after "1" stores 1, and the following Enter,
// with "17" in the field, stores 17.
KeyVerdict ToothFieldKey(const std::string& fieldText, char32_t key, HobDesign& design) {
    if (fieldText.empty()) {
        design.Zk = 0;
    } else {
        const std::optional<std::int32_t> teeth = ReadWhole(fieldText);
        if (!teeth) return {false, NotAWhole(fieldText)};
        design.Zk = *teeth;
    }
    if (key == EnterKey) {
        if (fieldText.empty() || !TeethInRange(design.Zk))
            return {false, WarningOf(Outcome::BadTeeth, fieldText)};
        return {};
    }
    // The range is not checked while typing, since the "1" on the way to "17" is itself below the
    // minimum.
    return {IsDigitKey(key) || key == BackspaceKey, {}};
}

}  // namespace design
