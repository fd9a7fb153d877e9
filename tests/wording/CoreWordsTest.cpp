// The words made from the core's named outcomes: the Russian texts the windows and the
// command line have always shown.
#include <gtest/gtest.h>

#include "design/Codes.h"
#include "support/HobInputs.h"
#include "support/QStringPrinting.h"
#include "wording/CoreWords.h"

namespace {

using design::Outcome;

TEST(OutcomeWords, NameTheFieldAndTheText) {
    // Each row gives an outcome and its whole expected text. A warning made without a text keeps
    // the space after its words, while a conversion error quotes even an empty text. 2147483648 is
    // one more than a signed 32-bit integer holds, and the last row, a default outcome, has no
    // words at all.
    const struct {
        Outcome outcome;
        const char* words;
    } cases[] = {
        {design::WarningOf(Outcome::BadDegree), "Неверная степень точности "},
        {design::WarningOf(Outcome::BadModule, "1.2.5"), "Неверный модуль 1.2.5"},
        {design::WarningOf(Outcome::BadTeeth, "151"), "Неверное число зубьев 151"},
        {design::WarningOf(Outcome::BadMaterial), "Неверная марка материала "},
        {design::WarningOf(Outcome::BadHeight), "Неверный коэффициент высоты "},
        {design::WarningOf(Outcome::NoAdmissibleType),
         "Для данного класса точности и модуля нет допустимого типа фрезы"},
        {design::ConversionErrorOf(Outcome::NotAReal, ".5"),
         "'.5' is not a valid floating point value"},
        {design::ConversionErrorOf(Outcome::NotAWhole, "2147483648"),
         "'2147483648' is not a valid integer value"},
        {design::ConversionErrorOf(Outcome::NotAReal, ""), "'' is not a valid floating point value"},
        // a text that looks like a place holder stays as typed
        {design::WarningOf(Outcome::BadModule, "%1%2"), "Неверный модуль %1%2"},
        {{}, ""},
    };
    // A failed EXPECT_EQ does not end the loop, so one run reports every row that differs.
    for (const auto& c : cases) EXPECT_EQ(wording::outcomeWords(c.outcome), c.words);
}

TEST(ModuleSeriesWords, NameTheRow) {
    EXPECT_EQ(wording::moduleSeriesWords(design::ModuleSeries::First),
              std::string("Модуль - стандартный, 1-го ряда"));
    EXPECT_EQ(wording::moduleSeriesWords(design::ModuleSeries::Second),
              std::string("Модуль - стандартный, 2-го ряда"));
    EXPECT_EQ(wording::moduleSeriesWords(design::ModuleSeries::Third),
              std::string("Модуль - стандартный, 3-го ряда"));
    // This is the one series whose text names no row.
    EXPECT_EQ(wording::moduleSeriesWords(design::ModuleSeries::NonStandard),
              std::string("Модуль - нестандартный"));
}

// The note says the module, the class, the hand and the section.
TEST(ProfileNote, NamesTheDesign) {
    design::HobDesign d;
    d.Module = 1.5;
    // The leading space of the class must not reach the note: the expected text has a single space
    // before A. The module 1.5 is written with a decimal comma.
    d.HobClass = " A";
    d.Hand = RightHand;
    EXPECT_EQ(wording::profileNote(d, design::ProfileSection::Normal),
              std::string("Фреза m 1,5 мм, класс A, правая, нормальное сечение"));
    // The same design is used again with the module unchanged, so the hand, the class and the
    // section account for the differences between the notes.
    d.Hand = LeftHand;
    d.HobClass = "AA";
    EXPECT_EQ(wording::profileNote(d, design::ProfileSection::Axial),
              std::string("Фреза m 1,5 мм, класс AA, левая, осевое сечение"));
}

}  // namespace
