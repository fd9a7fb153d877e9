/*
 * Runs option texts through the checks and calculations of the design code, and turns options back
 * into window texts. calculateDesign hands one record from step to step in a fixed order: list
 * checks, input confirmation, hob type offer, choices, later calculations. A step that refuses
 * throws DesignRefused, so a caller gets a complete design or none. inputTextsOf and choiceTextsOf
 * need a full set of options, which the input of a calculated design provides.
 */
#include "app/DesignCalculation.h"

#include <algorithm>
#include <exception>

#include "numbertext/NumberWriting.h"
#include "numbertext/Sentences.h"
#include "wording/CoreWords.h"
#include "wording/Say.h"

namespace {

std::string words(const design::Outcome& outcome) {
    return wording::outcomeWords(outcome);
}

// DesignRefused has no base class, so a handler for std::exception does not catch it. Being
// noreturn lets codeOf end in this call without a value.
[[noreturn]] void refuse(const std::string& message) {
    throw DesignRefused{message};
}

const char* nameOf(Option option) {
    return OptionNames[static_cast<std::size_t>(option)];
}

// Matches the whole text, case included: for --hand "left" gives Hands[1].code, while "Left" is
// refused.
template <std::size_t N>
int codeOf(const std::array<Word, N>& words, Option option, const std::string& text) {
    for (const Word& w : words) {
        if (text == w.word) return w.code;
    }
    refuse(wording::arg(wording::say("DesignCalculation", "--%1: неизвестное значение \"%2\", возможны %3"),
                        {nameOf(option), text, listed(words)}));
}

template <std::size_t N>
const char* wordOf(const std::array<Word, N>& words, int code) {
    for (const Word& w : words) {
        if (code == w.code) return w.word;
    }
    return nullptr;
}

// The fields that take no typing in the input window: their texts come from its lists.
template <std::size_t N>
void checkListed(const std::array<const char*, N>& texts, Option option, const std::string& text) {
    if (text.empty()) return;  // the input rules' own warning
    if (std::find(texts.begin(), texts.end(), text) == texts.end()) {
        refuse(wording::arg(wording::say("DesignCalculation",
                                         "--%1: \"%2\" нет в списке окна исходных данных: %3"),
                            {nameOf(option), text, listed(texts)}));
    }
}

// An absent option throws std::out_of_range here.
const std::string& textOf(const DesignOptions& options, Option option) {
    return options.at(option);
}

}  // namespace

// The position in OptionNames is the enum value, so both must keep the same order: "teeth" stands
// at index 2 and gives Option::Teeth.
std::optional<Option> designOption(const std::string& name) {
    const auto found = std::find(OptionNames.begin(), OptionNames.end(), name);
    if (found == OptionNames.end()) return std::nullopt;
    return static_cast<Option>(found - OptionNames.begin());
}

std::string reliefAngles(const char* separator) {
    std::string result;
    for (int a : design::ReliefAngles)
        result += (result.empty() ? "" : separator) + std::to_string(a);
    return result;
}

CalculatedDesign calculateDesign(DesignOptions options) {
    // Stores the initial text only when the option is absent and returns the entry itself, so
    // defaults end up in options and later in d.input. The references stay valid as options are
    // added, since std::map does not move its entries.
    const auto text = [&](Option option, const std::string& initial) -> std::string& {
        return options.try_emplace(option, initial).first->second;
    };
    const design::InputTexts& initial = design::InitialInputTexts;
    const design::InputTexts texts{
        text(Option::Degree, initial.Degree), text(Option::Module, initial.Module),
        text(Option::Teeth, initial.Zk), text(Option::Material, initial.WheelMaterial),
        text(Option::Height, initial.HeightFactor)};
    // Only the texts picked from lists are checked here; module and teeth go to ConfirmInputData
    // as they are.
    checkListed(design::DegreeTexts, Option::Degree, texts.Degree);
    checkListed(design::MaterialTexts, Option::Material, texts.WheelMaterial);
    checkListed(design::HeightFactorTexts, Option::Height, texts.HeightFactor);

    // Stays empty when no type is given: the default depends on the confirmed input and is known
    // only after TypeSelection.
    std::optional<int> type;
    if (options.count(Option::Type)) type = codeOf(TypeWords, Option::Type, options[Option::Type]);
    const std::string& relief = text(Option::Relief, std::to_string(design::ReliefAngles[0]));
    // Compared as text, not as a number: for an angle of 20, "20" matches but "020" does not.
    const auto angle = std::find_if(design::ReliefAngles.begin(), design::ReliefAngles.end(),
                                    [&](int a) { return std::to_string(a) == relief; });
    if (angle == design::ReliefAngles.end()) {
        refuse(wording::arg(wording::say("DesignCalculation", "--relief: неизвестное значение \"%1\", возможны %2"),
                            {relief, reliefAngles()}));
    }
    const int hand = codeOf(HandWords, Option::Hand, text(Option::Hand, HandWords[0].word));
    const int grind =
        codeOf(ProfileWords, Option::Profile, text(Option::Profile, ProfileWords[0].word));

    CalculatedDesign d;
    design::HobDesign& record = d.record;
    // The OK of the input window.
    const design::Outcome outcome = design::ConfirmInputData(texts, record);
    if (outcome.kind == design::Outcome::Warning) refuse(words(outcome));
    if (outcome.kind == design::Outcome::ConversionError) {
        refuse(numtext::WithFullStop(words(outcome)));
    }
    // Comes after the confirmed input and before TypeSelection, which reads TypeChoice and HobType
    // from the record.
    design::BeginHobTypeStep(record);
    // "Далее >>" of the hob type window, with the type it offers first unless one is asked.
    const design::TypeOffer offer = design::TypeSelection(record.TypeChoice, record.HobType);
    const std::string designName =
        wording::arg(wording::say("DesignCalculation", "класса точности %1 и модуля %2"),
                     {design::ClassLetters(record), numtext::GeneralFormat(record.Module)});
    if (!type) {
        if (offer.selected == design::hobtype::None)
            refuse(wording::arg(wording::say("DesignCalculation", "для %1 нет допустимого типа фрезы"),
                                {designName}));
        type = offer.selected;
    } else if (!offer.admits(*type)) {
        std::string admitted;
        // A type code outside Precision to Assembled would be missing from the message. Admitted
        // codes 1 and 3 give "1, 3".
        for (int t = design::hobtype::Precision; t <= design::hobtype::Assembled; ++t) {
            if (offer.admits(t)) admitted += (admitted.empty() ? "" : ", ") + std::to_string(t);
        }
        refuse(wording::arg(wording::say("DesignCalculation", "--type: тип фрезы %1 не допускается для %2"),
                            {std::to_string(*type), designName}) +
               (admitted.empty() ? wording::say("DesignCalculation", "; допустимых типов нет")
                                 : wording::arg(wording::say("DesignCalculation", "; допустимы %1"),
                                                {admitted})));
    }
    // The window's own texts of the choices, through the window's rule; they come from its
    // lists, so the rule takes them all.
    const design::HobTypeVerdict verdict = design::ConfirmHobTypeChoices(
        {*type, relief, design::OptionOfCode(design::Hands, hand)->text,
         design::OptionOfCode(design::Profiles, grind)->text},
        record);
    if (!verdict.outcome.accepted()) refuse(words(verdict.outcome));
    // Records a type taken from the offer just like one that was asked for.
    options[Option::Type] = std::to_string(*type);

    // The later windows, as they compute on activation.
    try {
        d.tolerances = design::CalculateLaterSteps(record, d.roughness, d.toleranceState);
    } catch (const std::exception& error) {
        refuse(numtext::WithFullStop(error.what()));
    }
    // The map now holds all nine options and iterates in enum order, so d.input runs from degree
    // to profile whatever order the caller used.
    for (const auto& [option, value] : options) {
        d.input.emplace_back(nameOf(option), value);
    }
    return d;
}

std::optional<DesignOptions> windowOptions(const design::InputTexts& texts,
                                           const design::HobDesign& record) {
    const char* type = wordOf(TypeWords, record.HobType);
    const char* hand = wordOf(HandWords, record.Hand);
    const char* profile = wordOf(ProfileWords, record.GrindCode);
    // One code without a word empties the whole result, so callers never get a partial set.
    if (type == nullptr || hand == nullptr || profile == nullptr) return std::nullopt;
    return DesignOptions{{Option::Degree, texts.Degree},
                         {Option::Module, texts.Module},
                         {Option::Teeth, texts.Zk},
                         {Option::Material, texts.WheelMaterial},
                         {Option::Height, texts.HeightFactor},
                         {Option::Type, type},
                         {Option::Relief, std::to_string(record.ReliefAngle)},
                         {Option::Hand, hand},
                         {Option::Profile, profile}};
}

design::InputTexts inputTextsOf(const DesignOptions& options) {
    return {textOf(options, Option::Degree), textOf(options, Option::Module),
            textOf(options, Option::Teeth), textOf(options, Option::Material),
            textOf(options, Option::Height)};
}

design::HobTypeTexts choiceTextsOf(const DesignOptions& options) {
    // Goes from word to code to window text: "left" becomes Hands[1].code, then that entry's text.
    // The direct dereference relies on HandWords and ProfileWords taking their codes from these
    // same tables.
    const auto text = [&](const auto& named, const auto& words, Option option) {
        return std::string(
            design::OptionOfCode(named, codeOf(words, option, textOf(options, option)))
                ->text);
    };
    return {codeOf(TypeWords, Option::Type, textOf(options, Option::Type)),
            textOf(options, Option::Relief), text(design::Hands, HandWords, Option::Hand),
            text(design::Profiles, ProfileWords, Option::Profile)};
}

DesignOptions optionsOf(const DesignInput& input) {
    DesignOptions options;
    // The names must be option names, as nameOf wrote them into a calculated design's input; a
    // repeated name keeps its last value.
    for (const auto& [name, value] : input) options[*designOption(name)] = value;
    return options;
}
