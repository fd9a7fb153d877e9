// The acceptance of the five input texts (one line each) and its confirmation.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "FuzzSupport.h"
#include "design/InputRules.h"
#include "numbertext/NumberReading.h"

namespace {

using fuzz::Require;

constexpr std::int32_t EarlierType = 3;  // a choice from an earlier design, kept on failure

// A warning of the OK names one of the five fields and the text it refused, which is that
// field's text (empty when the field is empty).
bool IsFieldWarning(const design::Outcome& outcome, const design::InputTexts& texts) {
    using design::Outcome;
    switch (outcome.code) {
        case Outcome::BadDegree:
            return outcome.value.empty() && texts.Degree.empty();
        case Outcome::BadModule:
            return outcome.value == texts.Module;
        case Outcome::BadTeeth:
            return outcome.value == texts.Zk;
        case Outcome::BadMaterial:
            return outcome.value.empty() && texts.WheelMaterial.empty();
        case Outcome::BadHeight:
            return outcome.value.empty() && texts.HeightFactor.empty();
        default:
            return false;
    }
}

// The module text with its first point as a comma, as the module reading converts it.
std::string ModuleWorkingCopy(std::string text) {
    if (const std::size_t point = text.find('.'); point != std::string::npos) text[point] = ',';
    return text;
}

// A conversion error names one of the texts, or the module text as converted.
bool IsConversionOfAText(const design::Outcome& outcome, const design::InputTexts& texts) {
    if (outcome.code != design::Outcome::NotAReal && outcome.code != design::Outcome::NotAWhole)
        return false;
    const std::string moduleCopy = ModuleWorkingCopy(texts.Module);
    for (const std::string* text :
         {&texts.Degree, &texts.Module, &moduleCopy, &texts.Zk, &texts.HeightFactor}) {
        if (outcome.value == *text) return true;
    }
    return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input = fuzz::Bytes(data, size);
    const std::vector<std::string> fields = fuzz::Fields(input, 5);
    const design::InputTexts texts{fields[0], fields[1], fields[2], fields[3], fields[4]};

    design::HobDesign accepted;
    accepted.HobType = EarlierType;
    const design::Outcome outcome = design::AcceptInputData(texts, accepted);
    switch (outcome.kind) {
        case design::Outcome::Accepted:
            Require(!texts.Degree.empty() && numtext::ReadWhole(texts.Degree) == accepted.Degree,
                    "the degree is its non-empty text read", input);
            Require(accepted.Module >= 1 && accepted.Module <= 25, "the module is in [1, 25]",
                    input);
            Require(accepted.Zk >= 17 && accepted.Zk <= 150, "the teeth are in [17, 150]", input);
            Require(
                !accepted.WheelMaterial.empty() && accepted.WheelMaterial == texts.WheelMaterial,
                "the material is its non-empty text", input);
            Require(numtext::ReadReal(texts.HeightFactor) == accepted.HeightFactor,
                    "the height factor is its text read", input);
            Require(accepted.HobType == EarlierType, "acceptance leaves the hob type", input);
            break;
        case design::Outcome::Warning:
            Require(IsFieldWarning(outcome, texts), "a warning names a field and its text", input);
            break;
        case design::Outcome::ConversionError:
            Require(IsConversionOfAText(outcome, texts),
                    "a conversion error is a standard message about one of the texts", input);
            break;
    }

    design::HobDesign confirmed;
    confirmed.HobType = EarlierType;
    const design::Outcome confirmation = design::ConfirmInputData(texts, confirmed);
    Require(confirmation == outcome,
            "confirming says what accepting says", input);
    Require(confirmed.HobType == (outcome.accepted() ? 0 : EarlierType),
            "only a confirmed input clears the hob type", input);
    return 0;
}
