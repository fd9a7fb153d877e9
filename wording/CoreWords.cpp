/*
 * Turns result codes and design data into sentences in the language of the run. The functions for
 * codes switch on the code, look up a Russian or English source text with say() and fill its
 * numbered places through arg(). A failed save hands its cause down to wheelProblemWords or
 * outlineProblemWords, so one cause reads the same wherever it arises. A code of None gives an
 * empty string, which callers can take as nothing to report. The results are plain strings, so one
 * kept over a change of language has to be asked for again.
 */
#include "wording/CoreWords.h"

#include <string>

#include "design/Codes.h"
#include "design/HobClass.h"
#include "numbertext/NumberWriting.h"
#include "profile/ProfileSections.h"
#include "wording/Language.h"
#include "wording/Say.h"

namespace wording {

// The source text given to say() is also the key of its catalogue entry, together with the context
// "CoreWords". Changing a text here therefore needs the same change in the catalogue, or its
// translation is no longer found.
std::string outcomeWords(const design::Outcome& outcome) {
    using design::Outcome;
    const std::string& value = outcome.value;
    switch (outcome.code) {
        case Outcome::None:
            return {};
        case Outcome::BadDegree:
            return arg(say("CoreWords", "Неверная степень точности %1"), {value});
        case Outcome::BadModule:
            return arg(say("CoreWords", "Неверный модуль %1"), {value});
        case Outcome::BadTeeth:
            return arg(say("CoreWords", "Неверное число зубьев %1"), {value});
        case Outcome::BadMaterial:
            return arg(say("CoreWords", "Неверная марка материала %1"), {value});
        case Outcome::BadHeight:
            return arg(say("CoreWords", "Неверный коэффициент высоты %1"), {value});
        case Outcome::NoAdmissibleType:
            return say(
                "CoreWords", "Для данного класса точности и модуля нет допустимого типа фрезы");
        // The source text of these two is English, so it is also what a Russian run shows, where
        // no catalogue is installed.
        case Outcome::NotAReal:
            return arg(say("CoreWords", "'%1' is not a valid floating point value"), {value});
        case Outcome::NotAWhole:
            return arg(say("CoreWords", "'%1' is not a valid integer value"), {value});
    }
    // The switch has no default label, so a compiler can warn when a new code is left without a
    // case; this line only serves values outside the enumeration.
    return {};
}

std::string moduleSeriesWords(design::ModuleSeries series) {
    switch (series) {
        case design::ModuleSeries::First:
            return say("CoreWords", "Модуль - стандартный, 1-го ряда");
        case design::ModuleSeries::Second:
            return say("CoreWords", "Модуль - стандартный, 2-го ряда");
        case design::ModuleSeries::Third:
            return say("CoreWords", "Модуль - стандартный, 3-го ряда");
        // Leaves the switch for the shared last line, so a value that matches no case is also
        // worded as non-standard.
        case design::ModuleSeries::NonStandard:
            break;
    }
    return say("CoreWords", "Модуль - нестандартный");
}

// The unit is part of the translated text, so callers put the result into a sentence without
// adding a unit of their own.
std::string millimetres(double value) {
    return arg(say("CoreWords", "%1 мм"), {shownDecimal(numtext::SheetNumberFormat(value, 3))});
}

// The sizes come from the tooth that failed. problem.available is a length whose meaning depends
// on the code: the width of the tooth tip for TipRadiusTooLarge, the width of the space for
// RootRadiusTooLarge and the length of the flank for RadiiTooLarge.
std::string outlineProblemWords(const design::OutlineProblem& problem) {
    using design::OutlineProblem;
    const design::SectionTooth& t = problem.tooth;
    switch (problem.code) {
        case OutlineProblem::None:
            return {};
        case OutlineProblem::NotCalculated:
            return say("CoreWords", "Профиль зуба не рассчитан");
        case OutlineProblem::NoTeeth:
            return say("CoreWords",
                                               "Число зубьев профиля должно быть не меньше 1");
        case OutlineProblem::NotATooth:
            return arg(say(
                       "CoreWords",
                       "Размеры профиля зуба не образуют зуба: шаг %1, толщина %2, высоты %3 и %4"), {millimetres(t.pitch), millimetres(t.thickness), millimetres(t.addendum), millimetres(t.rootHeight)});
        case OutlineProblem::AnglesOutOfRange:
            return say("CoreWords",
                                               "Углы профиля зуба должны лежать между 0° и 90°");
        case OutlineProblem::FlanksMeetBelowTip:
            return say("CoreWords",
                                               "Боковые стороны зуба сходятся ниже его вершины");
        case OutlineProblem::FlanksMeetAboveRoot:
            return say("CoreWords",
                                               "Боковые стороны впадины сходятся выше её дна");
        case OutlineProblem::TipRadiusTooLarge:
            return arg(say(
                       "CoreWords",
                       "Радиус закругления головки %1 не помещается на вершине зуба шириной %2"), {millimetres(t.tipRadius), millimetres(problem.available)});
        case OutlineProblem::RootRadiusTooLarge:
            return arg(say(
                       "CoreWords",
                       "Радиус закругления ножки %1 не помещается во впадине шириной %2"), {millimetres(t.rootRadius), millimetres(problem.available)});
        case OutlineProblem::RadiiTooLarge:
            return arg(say("CoreWords",
                                               "Радиусы закругления головки %1 и ножки %2 не "
                                               "помещаются на боковой стороне зуба длиной %3"), {millimetres(t.tipRadius), millimetres(t.rootRadius), millimetres(problem.available)});
    }
    return {};
}

// Only the fields that belong to the problem are read. teethShown serves both range problems, as a
// number of teeth in one and of wheel spaces in the other, against the same limits.
std::string saveOutcomeWords(const profile::SaveOutcome& outcome) {
    using profile::SaveOutcome;
    switch (outcome.problem) {
        case SaveOutcome::None:
            return {};
        case SaveOutcome::TeethShownOutOfRange:
            return arg(say("CoreWords",
                                               "Число зубьев профиля должно быть от %1 до %2, а не %3"), {std::to_string(profile::MinTeethShown), std::to_string(profile::MaxTeethShown), std::to_string(outcome.teethShown)});
        case SaveOutcome::NoOutline:
            return outlineProblemWords(outcome.outline);
        // This message is passed on as it stands, without a catalogue lookup.
        case SaveOutcome::FileRefused:
            return outcome.fileMessage;
        case SaveOutcome::UnknownFormat:
            return say("CoreWords", "Неизвестный формат профиля");
        case SaveOutcome::SpacesOutOfRange:
            return arg(say("CoreWords",
                                               "Число впадин колеса должно быть от %1 до %2, а не %3"), {std::to_string(profile::MinTeethShown), std::to_string(profile::MaxTeethShown), std::to_string(outcome.teethShown)});
        // The outline goes along because the wheel may have failed for want of a valid outline,
        // which is then the cause to name.
        case SaveOutcome::NoWheel:
            return wheelProblemWords(outcome.wheelProblem, outcome.outline);
    }
    return {};
}

std::string wheelProblemWords(const generation::WheelResult& wheel) {
    return wheelProblemWords(wheel.problem, wheel.outline);
}

// The outline is read only for NoOutline; with any other problem its content does not matter.
std::string wheelProblemWords(generation::WheelProblem problem,
                          const design::OutlineProblem& outline) {
    using generation::WheelProblem;
    switch (problem) {
        case WheelProblem::None:
            return {};
        case WheelProblem::NoOutline:
            return outlineProblemWords(outline);
        case WheelProblem::HobOutOfRange:
            return say(
                "CoreWords", "Размеры фрезы не позволяют смоделировать нарезание колеса");
        case WheelProblem::RootCutsTips:
            return say(
                "CoreWords", "Закругление ножки зуба фрезы срезает вершины зубьев колеса");
        // The figure 0,01 is written into the text and not filled in, so it does not follow a
        // change of the limit in the calculation.
        case WheelProblem::NotConverging:
            return say(
                "CoreWords",
                "Расчет витка фрезы не сходится: уточнение поиска меняет профиль колеса больше "
                "чем на 0,01 мкм");
        case WheelProblem::PointedTeeth:
            return say("CoreWords", "Зубья колеса получаются заостренными");
        case WheelProblem::FilletNotTraced:
            return say(
                "CoreWords", "Профиль колеса не удается построить: галтель впадины не прослеживается");
        case WheelProblem::Cancelled:
            return say("CoreWords", "Расчет колеса прерван");
    }
    return {};
}

// The module is written by GeneralFormat here and in profileNote, not by millimetres(), so the
// unit stands in the note's own text.
std::string wheelNote(const design::HobDesign& d) {
    return arg(say("CoreWords", "Колесо m %1 мм, z %2, торцовое сечение"), {shownDecimal(numtext::GeneralFormat(d.Module)), std::to_string(d.Zk)});
}

// Every section other than Axial is worded as the normal one, so a new kind of section would need
// its own branch here.
std::string sectionWords(design::ProfileSection section) {
    if (section == design::ProfileSection::Axial)
        return say("CoreWords", "осевое сечение");
    return say("CoreWords", "нормальное сечение");
}

// Joins the parts that are known, in a fixed order. For a module written as 2, class letters "A",
// a right hand and the axial section, the Russian note is "Фреза m 2 мм, класс A, правая, осевое
// сечение".
std::string profileNote(const design::HobDesign& d, design::ProfileSection section) {
    std::string note = arg(say("CoreWords", "Фреза m %1 мм"), {shownDecimal(numtext::GeneralFormat(d.Module))});
    const std::string letters = design::ClassLetters(d);
    if (!letters.empty())
        note += arg(say("CoreWords", ", класс %1"), {letters});
    // Each optional part brings its own leading comma, so a missing one leaves no gap. A hand that
    // is neither Right nor Left adds nothing.
    if (d.Hand == design::hand::Right) note += say("CoreWords", ", правая");
    if (d.Hand == design::hand::Left) note += say("CoreWords", ", левая");
    return note + std::string(", ") + sectionWords(section);
}

}  // namespace wording
