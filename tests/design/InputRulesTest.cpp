/*
 * Checks the rules that turn the texts and keys of the input window into fields of a design
 * record. The tests go from the small helpers, which count points and place a module in its
 * series, through the reading of one module, to the acceptance of all five texts and then the key
 * handlers of single fields. Most start from a record of known values, so they can tell a stored
 * value from an untouched one. That matters because several rules store a number before they check
 * its range, and a refused value then stays in the record.
 */
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "design/InputRules.h"

namespace {

using design::HobDesign;
using design::InputTexts;
using design::Outcome;

constexpr char32_t Enter = design::EnterKey;
constexpr char32_t Backspace = design::BackspaceKey;

// A value no rule ever writes, to see whether a field was touched.
constexpr double UntouchedModule = 7.77;
// Lies inside the accepted range of 17 to 150, so it stands for a plausible earlier tooth count;
// the cases avoid 99 as an input so that it stays recognisable.
constexpr std::int32_t UntouchedZk = 99;

// The record as an earlier design might have left it. Its degree, module, teeth and material
// differ from those in ValidTexts, so a new value shows; the height factor is 0.8 in both.
HobDesign Untouched() {
    HobDesign design;
    design.Degree = 11;
    design.Module = UntouchedModule;
    design.Zk = UntouchedZk;
    design.WheelMaterial = "Сталь 30";
    design.HeightFactor = 0.8;
    design.HobType = 2;
    return design;
}

// A default Outcome is the accepted one. ExpectOutcome compares all three members, so an accepted
// result must also carry the default code and text.
Outcome Accepted() {
    return {};
}
Outcome Warning(Outcome::Code code, const std::string& text) {
    return design::WarningOf(code, text);
}
Outcome Conversion(Outcome::Code code, const std::string& text) {
    return design::ConversionErrorOf(code, text);
}

// Compares member by member, so a failure tells whether the kind, the code or the quoted text is
// wrong.
void ExpectOutcome(const Outcome& actual, const Outcome& expected) {
    EXPECT_EQ(actual.kind, expected.kind);
    EXPECT_EQ(actual.code, expected.code);
    EXPECT_EQ(actual.value, expected.value);
}

// An empty text gives -1 rather than 0, which lets a caller tell it from a text without points.
// Commas do not count, so 1,5 gives 0, and points need not be adjacent: 1.2.5 gives 2 just like
// 1..5.
TEST(CountPoints, CountsPointsAndMarksTheEmptyText) {
    const std::vector<std::pair<std::string, int>> cases{
        {"", -1}, {"1", 0}, {"1.5", 1}, {".", 1}, {"5.", 1}, {"1..5", 2}, {"1.2.5", 2}, {"1,5", 0}};
    for (const auto& [text, points] : cases) EXPECT_EQ(design::CountPoints(text), points) << text;
}

// Lists each module text expected in a row. The rows are not ranges: 3.25 is in the third, 3.5 in
// the first and 4.5 in the second, so a new module needs its own entry here.
TEST(ModuleSeriesOf, PlacesEveryListedModuleInItsRow) {
    constexpr design::ModuleSeries row1 = design::ModuleSeries::First;
    constexpr design::ModuleSeries row2 = design::ModuleSeries::Second;
    constexpr design::ModuleSeries row3 = design::ModuleSeries::Third;
    const std::vector<std::pair<std::string, design::ModuleSeries>> cases{
        {"1", row1},    {"1.125", row2}, {"1.25", row1}, {"1.375", row2}, {"1.5", row1},
        {"1.75", row2}, {"2", row1},     {"2.25", row2}, {"2.5", row1},   {"2.75", row2},
        {"3", row1},    {"3.25", row3},  {"3.5", row1},  {"3.75", row3},  {"4", row1},
        {"4.25", row3}, {"4.5", row2},   {"5", row1},    {"5.5", row2},   {"6", row1},
        {"6.5", row3},  {"7", row2},     {"8", row1},    {"9", row2},     {"10", row1},
        {"11", row2},   {"12", row1},    {"14", row2},   {"16", row1},    {"18", row2},
        {"20", row1},   {"22", row2},    {"25", row1}};
    for (const auto& [text, series] : cases) EXPECT_EQ(design::ModuleSeriesOf(text), series) << text;
}

// A text that equals a listed module only in value has no row: 1.50 is not 1.5, and a space or a
// comma is enough to miss. NonStandard is no refusal, since ReadModule accepts 1.50 and 01.
TEST(ModuleSeriesOf, ComparesTextsNotValues) {
    for (const std::string text : {"1.50", "01", "", "1.0", "3,5", " 1", "1 ", "1.1", "26", "5."})
        EXPECT_EQ(design::ModuleSeriesOf(text), design::ModuleSeries::NonStandard)
            << "'" << text << "'";
}

// A module text, the outcome of reading it, and the module the record must then hold, which is
// given for refused texts too.
struct ModuleCase {
    std::string text;
    Outcome outcome;
    double moduleAfter;
};
// Names the case in test listings.
void PrintTo(const ModuleCase& c, std::ostream* os) {
    *os << "module \"" << c.text << "\"";
}

class ReadModule : public testing::TestWithParam<ModuleCase> {};

// Each case gets a fresh record, so UntouchedModule afterwards means that no number was stored,
// while any other value was written by this very call.
TEST_P(ReadModule, StoresTheValueBeforeTheRangeCheck) {
    const ModuleCase& c = GetParam();
    // The variable shares its name with the namespace. The call below still compiles because a
    // name before :: is looked up only among namespaces, types and templates.
    HobDesign design = Untouched();
    ExpectOutcome(design::ReadModule(c.text, design), c.outcome);
    // An exact comparison: the reading must round a text such as 25.01 to the same double as the
    // compiler does for the literal.
    EXPECT_EQ(design.Module, c.moduleAfter);
}

// One point passes the count and is then turned into a comma, so 1.125 is read as 1,125 and a
// trailing point as in 5. still gives 5. No name generator is given, so the cases are numbered and
// PrintTo shows their texts.
INSTANTIATE_TEST_SUITE_P(
    Texts, ReadModule,
    testing::Values(
        ModuleCase{"1", Accepted(), 1.0}, ModuleCase{"1.125", Accepted(), 1.125},
        ModuleCase{"10", Accepted(), 10.0}, ModuleCase{"5.", Accepted(), 5.0},
        ModuleCase{"25", Accepted(), 25.0},
        // not in the series, still accepted
        ModuleCase{"1.50", Accepted(), 1.5}, ModuleCase{"01", Accepted(), 1.0},
        // a pasted comma is what the reading wants anyway
        ModuleCase{"2,5", Accepted(), 2.5},
        // outside 1..25: refused, but the value is kept
        ModuleCase{"25.01", Warning(Outcome::BadModule, "25.01"), 25.01},
        ModuleCase{"0.99", Warning(Outcome::BadModule, "0.99"), 0.99},
        ModuleCase{"26", Warning(Outcome::BadModule, "26"), 26.0},
        ModuleCase{"0", Warning(Outcome::BadModule, "0"), 0.0},
        // empty or two points: refused before reading
        ModuleCase{"", Warning(Outcome::BadModule, ""), UntouchedModule},
        ModuleCase{"1..5", Warning(Outcome::BadModule, "1..5"), UntouchedModule},
        ModuleCase{"1.2.5", Warning(Outcome::BadModule, "1.2.5"), UntouchedModule},
        // the message quotes the working copy: a leading point stays, any other turns into a comma
        ModuleCase{".5", Conversion(Outcome::NotAReal, ".5"), UntouchedModule},
        ModuleCase{"1.x", Conversion(Outcome::NotAReal, "1,x"), UntouchedModule},
        ModuleCase{"1,5.", Conversion(Outcome::NotAReal, "1,5,"),
                   UntouchedModule}));

// Valid texts of the input window; each case spoils some of them.
InputTexts ValidTexts() {
    // The order is degree, module, teeth, material, height factor. The module is written with a
    // point and the height factor with a comma on purpose: only the module has its point
    // converted, and 0.8 as a height factor is a conversion error.
    return {"9", "2.25", "40", "Сталь 45", "0,8"};
}

// The function edits a valid set of texts in place, so a case states only what it breaks and the
// outcome can be put down to that change.
struct AcceptanceCase {
    std::string name;
    std::function<void(InputTexts&)> spoil;
    Outcome outcome;
};
// GoogleTest finds this function through the namespace of its argument, so it has to stay beside
// the type it prints.
void PrintTo(const AcceptanceCase& c, std::ostream* os) {
    *os << c.name;
}

class AcceptInputData : public testing::TestWithParam<AcceptanceCase> {};

// Looks at the outcome only. What a failed run leaves in the record is checked by
// KeepsWhatWasStoredBeforeTheFailure.
TEST_P(AcceptInputData, ChecksInOrderAndStopsAtTheFirstFailure) {
    InputTexts texts = ValidTexts();
    GetParam().spoil(texts);
    HobDesign design = Untouched();
    ExpectOutcome(design::AcceptInputData(texts, design), GetParam().outcome);
}

// The cases with Hides in their name break two fields and expect the message of the earlier one,
// which pins the order of the checks. The teeth are tested on both sides of each bound: 16 and 151
// are refused, 17 and 150 accepted. 2147483648 is one more than a 32-bit integer holds, so it
// fails as a conversion before any range test and gives another kind of outcome than 151.
INSTANTIATE_TEST_SUITE_P(
    Checks, AcceptInputData,
    testing::Values(AcceptanceCase{"Valid", [](InputTexts&) {}, Accepted()},
                    AcceptanceCase{"EmptyDegree", [](InputTexts& t) { t.Degree = ""; },
                                   Warning(Outcome::BadDegree, "")},
                    AcceptanceCase{"EmptyDegreeHidesBadModule",
                                   [](InputTexts& t) {
                                       t.Degree = "";
                                       t.Module = "1.2.5";
                                   },
                                   Warning(Outcome::BadDegree, "")},
                    AcceptanceCase{"DegreeNotWhole", [](InputTexts& t) { t.Degree = "x"; },
                                   Conversion(Outcome::NotAWhole, "x")},
                    AcceptanceCase{"EmptyModule", [](InputTexts& t) { t.Module = ""; },
                                   Warning(Outcome::BadModule, "")},
                    AcceptanceCase{"BadModuleHidesEmptyTeeth",
                                   [](InputTexts& t) {
                                       // This text reads well and fails only the range check, so
                                       // the case shows that the module is fully judged before the
                                       // teeth are looked at.
                                       t.Module = "0.99";
                                       t.Zk = "";
                                   },
                                   Warning(Outcome::BadModule, "0.99")},
                    AcceptanceCase{"ModuleLeadingPoint", [](InputTexts& t) { t.Module = ".5"; },
                                   Conversion(Outcome::NotAReal, ".5")},
                    AcceptanceCase{"EmptyTeeth", [](InputTexts& t) { t.Zk = ""; },
                                   Warning(Outcome::BadTeeth, "")},
                    AcceptanceCase{"TeethBelow", [](InputTexts& t) { t.Zk = "16"; },
                                   Warning(Outcome::BadTeeth, "16")},
                    AcceptanceCase{"TeethAbove", [](InputTexts& t) { t.Zk = "151"; },
                                   Warning(Outcome::BadTeeth, "151")},
                    AcceptanceCase{"TeethLowest", [](InputTexts& t) { t.Zk = "17"; }, Accepted()},
                    AcceptanceCase{"TeethHighest", [](InputTexts& t) { t.Zk = "150"; }, Accepted()},
                    AcceptanceCase{"TeethTooLargeForInteger",
                                   [](InputTexts& t) { t.Zk = "2147483648"; },
                                   Conversion(Outcome::NotAWhole, "2147483648")},
                    AcceptanceCase{"BadTeethHidesEmptyMaterial",
                                   [](InputTexts& t) {
                                       t.Zk = "151";
                                       t.WheelMaterial = "";
                                   },
                                   Warning(Outcome::BadTeeth, "151")},
                    AcceptanceCase{"EmptyMaterial", [](InputTexts& t) { t.WheelMaterial = ""; },
                                   Warning(Outcome::BadMaterial, "")},
                    AcceptanceCase{"EmptyMaterialHidesEmptyHeight",
                                   [](InputTexts& t) {
                                       t.WheelMaterial = "";
                                       t.HeightFactor = "";
                                   },
                                   Warning(Outcome::BadMaterial, "")},
                    AcceptanceCase{"EmptyHeight", [](InputTexts& t) { t.HeightFactor = ""; },
                                   Warning(Outcome::BadHeight, "")},
                    AcceptanceCase{"HeightWithPoint", [](InputTexts& t) { t.HeightFactor = "0.8"; },
                                   Conversion(Outcome::NotAReal, "0.8")}),
    [](const testing::TestParamInfo<AcceptanceCase>& info) { return info.param.name; });

// Accepting the data leaves the hob type at 2; resetting it is what ConfirmInputData adds.
TEST(AcceptInputData, StoresAllFiveValuesAndKeepsTheHobType) {
    HobDesign design = Untouched();
    // Stops the test on a refusal, because the values below would then say nothing about a
    // complete run.
    ASSERT_TRUE(design::AcceptInputData(ValidTexts(), design).accepted());
    EXPECT_EQ(design.Degree, 9);
    EXPECT_EQ(design.Module, 2.25);
    EXPECT_EQ(design.Zk, 40);
    EXPECT_EQ(design.WheelMaterial, "Сталь 45");
    EXPECT_EQ(design.HeightFactor, 0.8);
    EXPECT_EQ(design.HobType, 2);
}

// Breaks the teeth, the module, the height factor and the degree in turn. Fields before the broken
// one hold the new values, fields after it the old ones, and there is no rollback.
TEST(AcceptInputData, KeepsWhatWasStoredBeforeTheFailure) {
    HobDesign design = Untouched();
    InputTexts texts = ValidTexts();
    texts.Zk = "16";
    design::AcceptInputData(texts, design);
    EXPECT_EQ(design.Degree, 9);
    EXPECT_EQ(design.Module, 2.25);
    EXPECT_EQ(design.Zk, 16);  // the rejected value itself
    EXPECT_EQ(design.WheelMaterial, "Сталь 30");
    EXPECT_EQ(design.HeightFactor, 0.8);

    // Both are set up again, since the run above has written to the record and its texts still
    // carry the broken tooth count.
    design = Untouched();
    texts = ValidTexts();
    texts.Module = "0.99";
    design::AcceptInputData(texts, design);
    EXPECT_EQ(design.Degree, 9);
    EXPECT_EQ(design.Module, 0.99);
    // The valid 40 never arrives, because the refused module ends the run before the teeth are
    // read.
    EXPECT_EQ(design.Zk, UntouchedZk);

    // With the last field broken, the four before it are all stored although the data as a whole
    // is refused.
    design = Untouched();
    texts = ValidTexts();
    texts.HeightFactor = "";
    design::AcceptInputData(texts, design);
    EXPECT_EQ(design.Zk, 40);
    EXPECT_EQ(design.WheelMaterial, "Сталь 45");
    EXPECT_EQ(design.HeightFactor, 0.8);

    // With the first field broken, nothing is stored and even the valid module text is ignored.
    design = Untouched();
    texts = ValidTexts();
    texts.Degree = "";
    design::AcceptInputData(texts, design);
    EXPECT_EQ(design.Degree, 11);
    EXPECT_EQ(design.Module, UntouchedModule);
}

// Uses one record for both runs, 1 first and then 0,8, so the second check can pass only if the
// new value replaced the 1.
TEST(AcceptInputData, ReadsBothHeightFactors) {
    HobDesign design;
    InputTexts texts = ValidTexts();
    texts.HeightFactor = "1";
    ASSERT_TRUE(design::AcceptInputData(texts, design).accepted());
    EXPECT_EQ(design.HeightFactor, 1.0);
    texts.HeightFactor = "0,8";
    ASSERT_TRUE(design::AcceptInputData(texts, design).accepted());
    EXPECT_EQ(design.HeightFactor, 0.8);
}

// Zero means that no type is chosen. Confirming resets the type even when the data has not
// changed, so the type has to be chosen again after each success.
TEST(ConfirmInputData, ResetsTheHobTypeOnEverySuccess) {
    HobDesign design = Untouched();
    ASSERT_TRUE(design::ConfirmInputData(ValidTexts(), design).accepted());
    EXPECT_EQ(design.HobType, 0);
    EXPECT_EQ(design.Zk, 40);

    design.HobType = 3;  // a type chosen, then the same data confirmed again
    ASSERT_TRUE(design::ConfirmInputData(ValidTexts(), design).accepted());
    EXPECT_EQ(design.HobType, 0);
}

// The reset belongs to success alone: a refused tooth count leaves the type of the previous design
// in place.
TEST(ConfirmInputData, KeepsTheHobTypeOnFailure) {
    HobDesign design = Untouched();
    InputTexts texts = ValidTexts();
    texts.Zk = "151";
    ExpectOutcome(design::ConfirmInputData(texts, design), Warning(Outcome::BadTeeth, "151"));
    EXPECT_EQ(design.HobType, 2);
}

// Even Backspace and Enter are swallowed, so typing cannot change the field. The outcome stays
// accepted, which means that a refused key raises no message.
TEST(FixedFieldKey, RefusesEveryCharacter) {
    for (const char32_t key : {U'7', U'0', U'a', U',', U'.', U' ', U'С', Enter, Backspace}) {
        const design::KeyVerdict verdict = design::FixedFieldKey(key);
        // The cast prints the key as a number, since standard C++ does not allow a char32_t to be
        // streamed into a char stream.
        EXPECT_FALSE(verdict.passes) << static_cast<unsigned>(key);
        EXPECT_TRUE(verdict.outcome.accepted());
    }
}

// The text is the content of the field before the key takes effect, and passes tells whether the
// key may go on to change it.
struct KeyCase {
    std::string text;
    char32_t key;
    bool passes;
    Outcome outcome;
};
void PrintTo(const KeyCase& c, std::ostream* os) {
    *os << "\"" << c.text << "\" key " << static_cast<unsigned>(c.key);
}

class ModuleFieldKey : public testing::TestWithParam<KeyCase> {};

// A key and its outcome are separate results: a letter is stopped silently, while Enter is stopped
// and may also bring a warning or an error.
TEST_P(ModuleFieldKey, PassesDigitsPointAndBackspace) {
    const KeyCase& c = GetParam();
    HobDesign design = Untouched();
    const design::KeyVerdict verdict = design::ModuleFieldKey(c.text, c.key, design);
    EXPECT_EQ(verdict.passes, c.passes);
    ExpectOutcome(verdict.outcome, c.outcome);
    // Only Enter may write the module. What it stores is left to EnterStoresTheModuleAtOnce.
    if (c.key != Enter) {
        EXPECT_EQ(design.Module, UntouchedModule);
    }
}

// Digits mean 0 to 9 only, so the Arabic digit is refused. A typed comma is refused too, although
// ReadModule takes one that was pasted. Enter on an empty field is accepted without a message,
// whereas ReadModule itself warns about an empty text.
INSTANTIATE_TEST_SUITE_P(
    Keys, ModuleFieldKey,
    testing::Values(KeyCase{"1", U'0', true, Accepted()}, KeyCase{"1", U'9', true, Accepted()},
                    KeyCase{"1", U'.', true, Accepted()}, KeyCase{"1", Backspace, true, Accepted()},
                    KeyCase{"", U'5', true, Accepted()}, KeyCase{"1", U',', false, Accepted()},
                    KeyCase{"1", U'-', false, Accepted()}, KeyCase{"1", U'+', false, Accepted()},
                    KeyCase{"1", U'e', false, Accepted()}, KeyCase{"1", U' ', false, Accepted()},
                    KeyCase{"1", U'б', false, Accepted()}, KeyCase{"1", U'٣', false, Accepted()},
                    // Enter reads the module and never reaches the text
                    KeyCase{"2.5", Enter, false, Accepted()},
                    KeyCase{"26", Enter, false, Warning(Outcome::BadModule, "26")},
                    KeyCase{"1.2.5", Enter, false, Warning(Outcome::BadModule, "1.2.5")},
                    KeyCase{".5", Enter, false,
                            Conversion(Outcome::NotAReal, ".5")},
                    KeyCase{"", Enter, false, Accepted()}));

// The three calls share one record and build on each other: 26 is stored although it is out of
// range, and the empty field then leaves that 26 alone.
TEST(ModuleFieldKey, EnterStoresTheModuleAtOnce) {
    HobDesign design = Untouched();
    design::ModuleFieldKey("2.5", Enter, design);
    EXPECT_EQ(design.Module, 2.5);
    design::ModuleFieldKey("26", Enter, design);
    EXPECT_EQ(design.Module, 26.0);
    design::ModuleFieldKey("", Enter, design);
    EXPECT_EQ(design.Module, 26.0);
}

// Adds the tooth count after the key to the members of KeyCase, because this field can write the
// record on every key and not just on Enter.
struct ToothKeyCase {
    std::string text;
    char32_t key;
    bool passes;
    Outcome outcome;
    std::int32_t zkAfter;
};
void PrintTo(const ToothKeyCase& c, std::ostream* os) {
    *os << "\"" << c.text << "\" key " << static_cast<unsigned>(c.key);
}

class ToothFieldKey : public testing::TestWithParam<ToothKeyCase> {};

// The reading comes first, whatever the key. Typing 7 after 1 therefore stores 1, and the 17 is
// stored only with the next key.
TEST_P(ToothFieldKey, ReadsTheTextBeforeTheKey) {
    const ToothKeyCase& c = GetParam();
    HobDesign design = Untouched();
    const design::KeyVerdict verdict = design::ToothFieldKey(c.text, c.key, design);
    EXPECT_EQ(verdict.passes, c.passes);
    ExpectOutcome(verdict.outcome, c.outcome);
    EXPECT_EQ(design.Zk, c.zkAfter);
}

// A refused key such as the point still stores the 17 that stands in the field. An empty text
// counts as 0 and is accepted until Enter tests the range, so Enter warns here where the module
// field stays silent.
INSTANTIATE_TEST_SUITE_P(
    Keys, ToothFieldKey,
    testing::Values(
        // Zk follows the text as it was before the key
        ToothKeyCase{"1", U'7', true, Accepted(), 1}, ToothKeyCase{"", U'1', true, Accepted(), 0},
        ToothKeyCase{"40", Backspace, true, Accepted(), 40},
        ToothKeyCase{"", Backspace, true, Accepted(), 0},
        ToothKeyCase{"17", U'.', false, Accepted(), 17},
        ToothKeyCase{"17", U',', false, Accepted(), 17},
        ToothKeyCase{"17", U'-', false, Accepted(), 17},
        ToothKeyCase{"17", U'a', false, Accepted(), 17},
        // Enter checks the range and never reaches the text
        ToothKeyCase{"17", Enter, false, Accepted(), 17},
        ToothKeyCase{"150", Enter, false, Accepted(), 150},
        ToothKeyCase{"16", Enter, false, Warning(Outcome::BadTeeth, "16"), 16},
        ToothKeyCase{"151", Enter, false, Warning(Outcome::BadTeeth, "151"), 151},
        ToothKeyCase{"", Enter, false, Warning(Outcome::BadTeeth, ""), 0},
        // a pasted non-number stops every key, Backspace included, and leaves Zk alone
        ToothKeyCase{"1.5", U'1', false, Conversion(Outcome::NotAWhole, "1.5"),
                     UntouchedZk},
        ToothKeyCase{"abc", Backspace, false, Conversion(Outcome::NotAWhole, "abc"),
                     UntouchedZk},
        ToothKeyCase{"2147483648", Enter, false,
                     Conversion(Outcome::NotAWhole, "2147483648"), UntouchedZk}));

}  // namespace
