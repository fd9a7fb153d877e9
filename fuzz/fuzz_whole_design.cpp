// The whole chain of a design: rounds of input texts as the input window takes them (the
// listed fields by their items, the module and teeth texts as their key rules let them be
// typed), each accepted or refused, and the windows activated behind the input window
// recomputing from what the record holds then. Every calculation either raises its error
// or leaves results whose texts, on screen and on paper, are plain numbers or the error
// that stops the window showing them: no "NAN", no "INF", no exponent. Under the sanitizers no
// arithmetic overflows.
//
// The input is lines in threes, one round each: a line of choice bytes (degree, material,
// height factor, hob type, relief angle, hand, profile), the module text, the teeth text.
#include <array>
#include <cctype>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "FuzzSupport.h"
#include "design/HobClass.h"
#include "design/InputRules.h"
#include "design/MainDimensions.h"
#include "design/RecordFields.h"
#include "design/RoughnessAndCutting.h"
#include "design/Tolerances.h"
#include "design/ToothProfile.h"
#include "numbertext/NumberWriting.h"

namespace {

using fuzz::Require;

constexpr int MostRounds = 4;

const std::array<const char*, 5> Degrees{"7", "8", "9", "10", "11"};
const std::array<const char*, 6> Materials{"Сталь 20 Х", "Сталь 30",   "Сталь 35",
                                           "Сталь 35 Х", "Сталь 40 Х", "Сталь 45"};
const std::array<const char*, 2> HeightFactors{"1", "0,8"};
const std::array<int, 4> ReliefAngles{9, 10, 11, 12};

// Item `at` of the choice bytes among `count` items; a missing byte is the first item.
std::size_t Choice(std::string_view choices, std::size_t at, std::size_t count) {
    const auto byte = at < choices.size() ? static_cast<unsigned char>(choices[at]) : 0u;
    return byte % count;
}

template <typename Items>
auto Pick(const Items& items, std::string_view choices, std::size_t at) {
    return items[Choice(choices, at, items.size())];
}

// What typing the text into a field leaves there: the characters its rule lets through.
std::string Typed(std::string_view text, bool withPoint) {
    std::string typed;
    for (const char c : text) {
        if (std::isdigit(static_cast<unsigned char>(c)) || (withPoint && c == '.')) typed += c;
    }
    return typed;
}

// A number as a window or a sheet writes it is digits, a sign and a comma: no exponent.
void CheckNumberText(const std::string& text, const char* what, std::string_view input) {
    Require(text.find_first_not_of("-0123456789,") == std::string::npos, what, input);
}

// A real as the windows and the sheets write it: a plain number, or the error that stops
// the handler showing it.
template <typename Write>
void CheckShown(Write write, const char* what, std::string_view input) {
    try {
        CheckNumberText(write(), what, input);
    } catch (const std::domain_error&) {
    }
}

void CheckReal(double value, std::string_view input) {
    CheckShown([&] { return numtext::ShownGeneralFormat(value); },
               "a real result is written as a number", input);
    for (const int places : {2, 3})
        CheckShown([&] { return numtext::ShownSheetNumberFormat(value, places); },
                   "a real result is cut as a number on the sheet", input);
}

// An angle as written: its numbers about the separator and the minute mark, no "NAN",
// no "INF", no exponent.
void CheckAngle(double degrees, double minutes, std::string_view input) {
    for (const std::string& text :
         {numtext::ScreenAngleText(degrees, minutes), numtext::PrintAngleText(degrees, minutes)})
        Require(text.find_first_of("EINAeina") == std::string::npos,
                "an angle is written as numbers", input);
}

// Every real of the record, written as the windows and the sheets write their numbers.
void CheckShownTexts(const design::HobDesign& d, std::string_view input) {
    for (const design::RecordField& field : design::RecordFields) {
        if (const auto* real = std::get_if<double design::HobDesign::*>(&field.member)) {
            CheckReal(d.**real, input);
        }
    }
    CheckAngle(d.GammaM0Deg, d.GammaM0Min, input);
    CheckAngle(d.AlphaR0Deg, d.AlphaR0Min, input);
    CheckAngle(d.AlphaL0Deg, d.AlphaL0Min, input);
}

// A calculation of a window activated now: its error is the error box, and what it wrote
// before the error stays.
template <typename Calculation>
void Activate(Calculation calculate) {
    try {
        calculate();
    } catch (const std::domain_error&) {
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input = fuzz::Bytes(data, size);
    design::HobDesign d;
    design::RoughnessAndCutting roughness;
    design::ToleranceState tolerances;
    std::string rest(input);
    for (int round = 0; round < MostRounds && !rest.empty(); ++round) {
        const std::vector<std::string> lines = fuzz::Fields(rest, 4);
        const std::string_view choices = lines[0];
        const design::InputTexts texts{Pick(Degrees, choices, 0), Typed(lines[1], true),
                                       Typed(lines[2], false), Pick(Materials, choices, 1),
                                       Pick(HeightFactors, choices, 2)};
        if (design::ConfirmInputData(texts, d).accepted()) {
            design::DeriveHobClass(d);
            d.TypeChoice = design::DeriveTypeChoice(d);
        }
        // The hob type window's choices, as its "Далее >>" stores them.
        d.HobType = 1 + static_cast<int>(Choice(choices, 3, 3));
        d.ReliefAngle = Pick(ReliefAngles, choices, 4);
        d.Hand = Choice(choices, 5, 2) == 0 ? -1 : 1;
        d.GrindCode = Choice(choices, 6, 2) == 0 ? 10 : 15;

        Activate([&] { design::CalculateMainDimensions(d); });
        Activate([&] { design::CalculateToothProfile(d); });
        design::SelectRoughness(d, roughness);
        design::SelectCuttingData(d, roughness);
        design::SelectTolerances(tolerances, d.Degree, d.Module);
        CheckShownTexts(d, input);
        rest = lines[3];
    }
    return 0;
}
