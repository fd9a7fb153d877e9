/*
 * Checks how the choices of the hob type window go into a design record. Each case starts from
 * marker values, hands its texts to the rule, and compares the four fields, the kind of outcome
 * and the close flag. The cases together fix the order type, hand, relief angle, grinding, so a
 * failure part way leaves earlier choices stored and later fields as they were.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "design/HobTypeChoices.h"

namespace {

using design::HobDesign;
using design::Outcome;

// A record with every written field at a value that no choice stores, so a kept field shows.
HobDesign Before() {
    HobDesign d;
    d.HobType = 7;
    d.Hand = 5;
    d.ReliefAngle = 99;
    d.GrindCode = 77;
    return d;
}

// One confirmation: what goes in, then what must come out. A field that must be kept is listed
// with its marker from Before, such as 5 for the hand.
struct ChoiceCase {
    const char* name;
    design::HobTypeTexts texts;
    // what the record holds afterwards
    int hobType, hand, reliefAngle, grindCode;
    Outcome::Kind outcome;
    bool closesWindow;
};
void PrintTo(const ChoiceCase& c, std::ostream* os) {
    *os << c.name;
}

class ConfirmHobTypeChoices : public testing::TestWithParam<ChoiceCase> {};

TEST_P(ConfirmHobTypeChoices, StoresTheChoicesInTheirOrder) {
    const ChoiceCase& c = GetParam();
    HobDesign d = Before();
    // The qualifier is needed: inside the test body the bare name means the fixture class, which
    // is called the same as the function.
    const design::HobTypeVerdict verdict = design::ConfirmHobTypeChoices(c.texts, d);
    EXPECT_EQ(d.HobType, c.hobType);
    EXPECT_EQ(d.Hand, c.hand);
    EXPECT_EQ(d.ReliefAngle, c.reliefAngle);
    EXPECT_EQ(d.GrindCode, c.grindCode);
    EXPECT_EQ(verdict.outcome.kind, c.outcome);
    EXPECT_EQ(verdict.closesWindow, c.closesWindow);
}

using namespace design;
// A hand or grinding text must match exactly. An unknown one keeps the old field and raises the
// close flag, yet the run goes on: the lower-case hand leaves 5, while 10 and Ground are stored. A
// relief angle that is not whole stops the run before the grinding, and a flag raised earlier by
// the hand survives that error. The names become test names, so they must be unique and free of
// spaces.
INSTANTIATE_TEST_SUITE_P(
    Choices, ConfirmHobTypeChoices,
    testing::Values(ChoiceCase{"FirstOptions",
                               {hobtype::Solid, "9", "Правозаходная", "Шлифованный"},
                               hobtype::Solid,
                               hand::Right,
                               9,
                               grind::Ground,
                               Outcome::Accepted,
                               false},
                    ChoiceCase{"OtherOptions",
                               {hobtype::Assembled, "12", "Левозаходная", "Не шлифованный"},
                               hobtype::Assembled,
                               hand::Left,
                               12,
                               grind::Unground,
                               Outcome::Accepted,
                               false},
                    ChoiceCase{"NoTypeChecked",
                               {hobtype::None, "9", "Правозаходная", "Шлифованный"},
                               7,
                               5,
                               99,
                               77,
                               Outcome::Warning,
                               false},
                    ChoiceCase{"UnknownHand",
                               {hobtype::Precision, "10", "правозаходная", "Шлифованный"},
                               hobtype::Precision,
                               5,
                               10,
                               grind::Ground,
                               Outcome::Accepted,
                               true},
                    ChoiceCase{"UnknownProfile",
                               {hobtype::Solid, "11", "Левозаходная", "Шлифованный "},
                               hobtype::Solid,
                               hand::Left,
                               11,
                               77,
                               Outcome::Accepted,
                               true},
                    ChoiceCase{"ReliefNotWhole",
                               {hobtype::Solid, "9,5", "Левозаходная", "Не шлифованный"},
                               hobtype::Solid,
                               hand::Left,
                               99,
                               77,
                               Outcome::ConversionError,
                               false},
                    ChoiceCase{"UnknownHandAndReliefNotWhole",
                               {hobtype::Solid, "", "x", "Шлифованный"},
                               hobtype::Solid,
                               5,
                               99,
                               77,
                               Outcome::ConversionError,
                               true}),
    [](const testing::TestParamInfo<ChoiceCase>& info) { return std::string(info.param.name); });

TEST(ConfirmHobTypeChoicesMessages, NameWhatWasWrong) {
    HobDesign d;
    EXPECT_EQ(design::ConfirmHobTypeChoices({hobtype::None, "9", "", ""}, d).outcome,
              WarningOf(Outcome::NoAdmissibleType));
    // The relief text ends in the letter O, not a zero. The empty hand before it does not end the
    // run, so the conversion error is what comes back.
    EXPECT_EQ(design::ConfirmHobTypeChoices({hobtype::Solid, "1O", "", ""}, d).outcome,
              ConversionErrorOf(Outcome::NotAWhole, "1O"));
}

}  // namespace
