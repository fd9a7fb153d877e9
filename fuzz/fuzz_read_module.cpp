// The module reading and the module series of any text.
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

// Lies outside [1, 25], so an accepted outcome that left the field unwritten fails the range
// check.
constexpr double Untouched = -7.5;  // a value no reading stores unless it reads it

// The text the reading converts: its single point, unless leading, turned into a comma.
std::string WorkingCopy(const std::string& text) {
    std::string copy = text;
    // The count of one comes first and guarantees a non-empty text, which front() needs. "2.5"
    // becomes "2,5", while ".5" and "1.2.3" stay as they are.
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
            // An empty optional never equals a double, so this also demands that the text reads as
            // a number at all.
            Require(numtext::ReadReal(WorkingCopy(text)) == record.Module,
                    "an accepted module is the number its text reads as", input);
            break;
        case design::Outcome::Warning:
            Require(outcome.code == design::Outcome::BadModule && outcome.value == text,
                    "the module warning names the field's text", input);
            // The warning covers two cases: an empty text or one such as "1.2.3" must leave the
            // record alone, while a number out of range, such as "30", must be stored although it
            // is refused.
            if (text.empty() || points > 1) {
                Require(record.Module == Untouched, "a refused text stores no module", input);
            } else {
                // The starting value passes this too; the comparison after it shows that the
                // number was really stored.
                Require(!(record.Module >= 1 && record.Module <= 25),
                        "a module is refused only out of [1, 25]", input);
                Require(numtext::ReadReal(WorkingCopy(text)) == record.Module,
                        "a refused module is kept as read", input);
            }
            break;
        case design::Outcome::ConversionError:
            // Unlike the warning, which carries the text as typed, this error carries the comma
            // form: "2.x" is reported as "2,x".
            Require(outcome.code == design::Outcome::NotAReal && outcome.value == WorkingCopy(text),
                    "the conversion error names the working copy", input);
            Require(!numtext::ReadReal(WorkingCopy(text)), "only a non-number fails to convert",
                    input);
            Require(record.Module == Untouched, "a failed conversion stores no module", input);
            break;
    }

    // Checked one way only: an accepted module may still be non-standard.
    if (design::ModuleSeriesOf(text) != design::ModuleSeries::NonStandard)
        Require(outcome.accepted(), "every module of the standard series is accepted", input);
    return 0;
}
