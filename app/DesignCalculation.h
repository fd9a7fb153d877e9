#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>

#include "app/DesignJson.h"
#include "design/design.h"

// A design computed from its options as the windows compute it: the five texts through the
// input window's OK, the four choices through "Далее >>" of the hob type window, the later
// windows' calculations as they run on activation. The command line, the design file and
// the batch all compute through here.

// The design options, by name in the order of --help and of the JSON's "input".
enum class Option { Degree, Module, Teeth, Material, Height, Type, Relief, Hand, Profile };
inline constexpr std::array<const char*, 9> OptionNames = {
    "degree", "module", "teeth", "material", "height", "type", "relief", "hand", "profile"};
std::optional<Option> designOption(const std::string& name);

// The options of one design; what is left out takes the windows' first values.
using DesignOptions = std::map<Option, std::string>;

// The words of the hob type choices, each with its code: the type, Hand or GrindCode.
struct Word {
    const char* word;
    int code;
};
inline constexpr std::array<Word, 3> TypeWords = {{{"1", design::hobtype::Precision},
                                                   {"2", design::hobtype::Solid},
                                                   {"3", design::hobtype::Assembled}}};
inline constexpr std::array<Word, 2> HandWords = {
    {{"right", design::Hands[0].code}, {"left", design::Hands[1].code}}};
inline constexpr std::array<Word, 2> ProfileWords = {
    {{"ground", design::Profiles[0].code}, {"unground", design::Profiles[1].code}}};

// The words listed for a message or the help: "1, 2, 3", or "1|2|3" with that separator.
template <std::size_t N>
std::string listed(const std::array<Word, N>& words, const char* separator = ", ") {
    std::string result;
    for (const Word& w : words) result += (result.empty() ? "" : separator) + std::string(w.word);
    return result;
}
// Texts listed in quotes: "7", "8", ...
template <std::size_t N>
std::string listed(const std::array<const char*, N>& texts) {
    std::string result;
    for (const char* t : texts) result += (result.empty() ? "\"" : ", \"") + std::string(t) + '"';
    return result;
}
std::string reliefAngles(const char* separator = ", ");

// A design the windows would refuse, or an option they would not offer: the message, one
// line, as the warning box or the command line gives it.
struct DesignRefused {
    std::string message;
};

struct CalculatedDesign {
    design::HobDesign record;
    design::RoughnessAndCutting roughness;
    design::ToleranceState toleranceState;
    design::ToleranceList tolerances;
    DesignInput input;  // every option, as given or as taken
};

// The design of the options; throws DesignRefused.
CalculatedDesign calculateDesign(DesignOptions options);

// The options that reach the design the windows hold: the input window's five texts and the
// choices "Далее >>" stored in the record. None while no type is stored.
std::optional<DesignOptions> windowOptions(const design::InputTexts& texts,
                                           const design::HobDesign& record);

// The five input texts and the hob type window's texts of the options' choices, as the
// windows show them; the options must be those of a calculated design.
design::InputTexts inputTextsOf(const DesignOptions& options);
design::HobTypeTexts choiceTextsOf(const DesignOptions& options);

// The options named in a design's input.
DesignOptions optionsOf(const DesignInput& input);
