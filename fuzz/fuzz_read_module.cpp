// The module reading and the module series label of any text.
#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "FuzzSupport.h"
#include "design/InputRules.h"
#include "numbertext/NumberReading.h"

namespace {

using fuzz::Require;

const std::string BadModule = "Неверный модуль ";
constexpr double Untouched = -7.5;  // a value no reading stores unless it reads it

const std::array<std::string_view, 4> RowLabels{
    "Модуль - стандартный, 2-го ряда", "Модуль - стандартный, 1-го ряда",
    "Модуль - стандартный, 3-го ряда", "Модуль - нестандартный"};

// The text the reading converts: its single point, unless leading, turned into a comma.
std::string WorkingCopy(const std::string& text) {
    std::string copy = text;
    if (std::count(copy.begin(), copy.end(), '.') == 1 && copy.front() != '.')
        copy[copy.find('.')] = ',';
    return copy;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input = fuzz::Bytes(data, size);
    const std::string text(input);
    design::HobDesign record;
    record.Module = Untouched;

    const design::Outcome outcome = design::ReadModule(text, record);
    const std::size_t points = std::count(text.begin(), text.end(), '.');
    switch (outcome.kind) {
        case design::Outcome::Accepted:
            Require(record.Module >= 1 && record.Module <= 25, "an accepted module is in [1, 25]",
                    input);
            Require(numtext::ReadReal(WorkingCopy(text)) == record.Module,
                    "an accepted module is the number its text reads as", input);
            break;
        case design::Outcome::Warning:
            Require(outcome.text == BadModule + text,
                    "the module warning is its literal and the field's text", input);
            if (text.empty() || points > 1) {
                Require(record.Module == Untouched, "a refused text stores no module", input);
            } else {
                Require(!(record.Module >= 1 && record.Module <= 25),
                        "a module is refused only out of [1, 25]", input);
                Require(numtext::ReadReal(WorkingCopy(text)) == record.Module,
                        "a refused module is kept as read", input);
            }
            break;
        case design::Outcome::ConversionError:
            Require(outcome.text == numtext::RealConversionMessage(WorkingCopy(text)),
                    "the conversion error names the working copy", input);
            Require(!numtext::ReadReal(WorkingCopy(text)), "only a non-number fails to convert",
                    input);
            Require(record.Module == Untouched, "a failed conversion stores no module", input);
            break;
    }

    const std::string label = design::ModuleRowText(text);
    Require(std::find(RowLabels.begin(), RowLabels.end(), label) != RowLabels.end(),
            "the module label is one of the four", input);
    if (label != RowLabels.back())
        Require(outcome.accepted(), "every module of the standard series is accepted", input);
    return 0;
}
