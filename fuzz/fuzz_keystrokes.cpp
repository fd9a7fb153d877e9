// The keystroke rules: the first byte picks the field (0 fixed, 1 module, 2 teeth, by its
// value modulo 3), the next character is the key and the rest is the field's text.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "FuzzSupport.h"
#include "design/InputRules.h"
#include "numbertext/NumberReading.h"

namespace {

using fuzz::Require;

// Outside the accepted range of 1 to 25 and exact in binary, so a plain comparison shows whether
// the record was written.
constexpr double UntouchedModule = -7.5;
constexpr std::int32_t UntouchedTeeth = -77;

bool IsDigit(char32_t key) {
    return key >= U'0' && key <= U'9';
}


void CheckFixedField(char32_t key, std::string_view input) {
    const design::KeyVerdict verdict = design::FixedFieldKey(key);
    Require(!verdict.passes && verdict.outcome.accepted(),
            "a list field refuses every key silently", input);
}

// The module is read only on Enter over a non-empty text; any other key must leave the record
// alone.
void CheckModuleField(const std::string& text, char32_t key, std::string_view input) {
    design::HobDesign record;
    record.Module = UntouchedModule;
    const design::KeyVerdict verdict = design::ModuleFieldKey(text, key, record);
    // Enter in an empty field falls in here too: it is refused without a message, unlike in the
    // tooth field, where it warns.
    if (key != design::EnterKey || text.empty()) {
        Require(verdict.passes == (IsDigit(key) || key == U'.' || key == design::BackspaceKey),
                "the module field takes digits, the point and Backspace", input);
        Require(verdict.outcome.accepted() && record.Module == UntouchedModule,
                "a typed module key reads nothing", input);
        return;
    }
    // A second record with the same starting value, so that the two modules can be compared
    // whether or not the reading stores one.
    design::HobDesign read;
    read.Module = UntouchedModule;
    const design::Outcome reading = design::ReadModule(text, read);
    Require(!verdict.passes, "Enter never reaches the module text", input);
    Require(verdict.outcome == reading && record.Module == read.Module,
            "Enter reads the module as OK would", input);
}

// Unlike the module, the teeth are read again on every key, from the text as it stood before that
// key: "17" with the key 5 stores 17, not 175.
void CheckToothField(const std::string& text, char32_t key, std::string_view input) {
    design::HobDesign record;
    record.Zk = UntouchedTeeth;
    const design::KeyVerdict verdict = design::ToothFieldKey(text, key, record);
    const std::optional<std::int32_t> teeth =
        text.empty() ? std::optional<std::int32_t>(0) : numtext::ReadWhole(text);
    // This comes before any look at the key, so even a digit or Backspace is stopped while the
    // text cannot be read.
    if (!teeth) {
        Require(!verdict.passes && verdict.outcome == design::ConversionErrorOf(design::Outcome::NotAWhole, text),
                "an unreadable tooth text stops the key with its conversion error", input);
        Require(record.Zk == UntouchedTeeth, "an unreadable tooth text stores nothing", input);
        return;
    }
    Require(record.Zk == *teeth, "the teeth follow the text before the key", input);
    if (key == design::EnterKey) {
        // The bounds 17 and 150 are themselves accepted. A refused number has been stored all the
        // same: "16" with Enter leaves 16 in the record and gives the warning.
        const bool refused = text.empty() || *teeth < 17 || *teeth > 150;
        Require(!verdict.passes, "Enter never reaches the tooth text", input);
        Require(refused ? verdict.outcome == design::WarningOf(design::Outcome::BadTeeth, text)
                        : verdict.outcome.accepted(),
                "Enter warns exactly about an empty or out-of-range tooth text", input);
        return;
    }
    Require(verdict.passes == (IsDigit(key) || key == design::BackspaceKey),
            "the tooth field takes digits and Backspace", input);
    Require(verdict.outcome.accepted(), "a typed tooth key reports nothing", input);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input = fuzz::Bytes(data, size);
    if (input.empty()) return 0;
    std::string_view rest = input.substr(1);
    // TakeKey moves `rest` past the key, so the text may be copied only afterwards. An input of
    // one byte gives key 0 and an empty text.
    const char32_t key = fuzz::TakeKey(rest);
    const std::string text(rest);
    // The digits typed in a seed pick the field as well: '0' is 48 and gives 0, '1' gives 1, '2'
    // gives 2. Without the cast a byte from 0x80 up could be negative and its remainder too.
    switch (static_cast<unsigned char>(input[0]) % 3) {
        case 0:
            CheckFixedField(key, input);
            break;
        case 1:
            CheckModuleField(text, key, input);
            break;
        default:
            CheckToothField(text, key, input);
            break;
    }
    return 0;
}
