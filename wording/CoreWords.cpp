#include "wording/CoreWords.h"

#include <QCoreApplication>

#include "design/Codes.h"
#include "design/HobClass.h"
#include "numbertext/NumberWriting.h"
#include "profile/ProfileSections.h"
#include "wording/Numbers.h"

namespace wording {

QString outcomeWords(const design::Outcome& outcome) {
    using design::Outcome;
    const QString value = QString::fromStdString(outcome.value);
    switch (outcome.code) {
        case Outcome::None:
            return {};
        case Outcome::BadDegree:
            return QCoreApplication::translate("CoreWords", "Неверная степень точности %1").arg(value);
        case Outcome::BadModule:
            return QCoreApplication::translate("CoreWords", "Неверный модуль %1").arg(value);
        case Outcome::BadTeeth:
            return QCoreApplication::translate("CoreWords", "Неверное число зубьев %1").arg(value);
        case Outcome::BadMaterial:
            return QCoreApplication::translate("CoreWords", "Неверная марка материала %1").arg(value);
        case Outcome::BadHeight:
            return QCoreApplication::translate("CoreWords", "Неверный коэффициент высоты %1").arg(value);
        case Outcome::NoAdmissibleType:
            return QCoreApplication::translate(
                "CoreWords", "Для данного класса точности и модуля нет допустимого типа фрезы");
        case Outcome::NotAReal:
            return QCoreApplication::translate("CoreWords", "'%1' is not a valid floating point value")
                .arg(value);
        case Outcome::NotAWhole:
            return QCoreApplication::translate("CoreWords", "'%1' is not a valid integer value").arg(value);
    }
    return {};
}

QString moduleSeriesWords(design::ModuleSeries series) {
    switch (series) {
        case design::ModuleSeries::First:
            return QCoreApplication::translate("CoreWords", "Модуль - стандартный, 1-го ряда");
        case design::ModuleSeries::Second:
            return QCoreApplication::translate("CoreWords", "Модуль - стандартный, 2-го ряда");
        case design::ModuleSeries::Third:
            return QCoreApplication::translate("CoreWords", "Модуль - стандартный, 3-го ряда");
        case design::ModuleSeries::NonStandard:
            break;
    }
    return QCoreApplication::translate("CoreWords", "Модуль - нестандартный");
}

QString millimetres(double value) {
    return QCoreApplication::translate("CoreWords", "%1 мм")
        .arg(shownNumber(numtext::SheetNumberFormat(value, 3)));
}

QString outlineProblemWords(const design::OutlineProblem& problem) {
    using design::OutlineProblem;
    const design::SectionTooth& t = problem.tooth;
    switch (problem.code) {
        case OutlineProblem::None:
            return {};
        case OutlineProblem::NotCalculated:
            return QCoreApplication::translate("CoreWords", "Профиль зуба не рассчитан");
        case OutlineProblem::NoTeeth:
            return QCoreApplication::translate("CoreWords",
                                               "Число зубьев профиля должно быть не меньше 1");
        case OutlineProblem::NotATooth:
            return QCoreApplication::translate(
                       "CoreWords",
                       "Размеры профиля зуба не образуют зуба: шаг %1, толщина %2, высоты %3 и %4")
                .arg(millimetres(t.pitch), millimetres(t.thickness), millimetres(t.addendum),
                     millimetres(t.rootHeight));
        case OutlineProblem::AnglesOutOfRange:
            return QCoreApplication::translate("CoreWords",
                                               "Углы профиля зуба должны лежать между 0° и 90°");
        case OutlineProblem::FlanksMeetBelowTip:
            return QCoreApplication::translate("CoreWords",
                                               "Боковые стороны зуба сходятся ниже его вершины");
        case OutlineProblem::FlanksMeetAboveRoot:
            return QCoreApplication::translate("CoreWords",
                                               "Боковые стороны впадины сходятся выше её дна");
        case OutlineProblem::TipRadiusTooLarge:
            return QCoreApplication::translate(
                       "CoreWords",
                       "Радиус закругления головки %1 не помещается на вершине зуба шириной %2")
                .arg(millimetres(t.tipRadius), millimetres(problem.available));
        case OutlineProblem::RootRadiusTooLarge:
            return QCoreApplication::translate(
                       "CoreWords",
                       "Радиус закругления ножки %1 не помещается во впадине шириной %2")
                .arg(millimetres(t.rootRadius), millimetres(problem.available));
        case OutlineProblem::RadiiTooLarge:
            return QCoreApplication::translate("CoreWords",
                                               "Радиусы закругления головки %1 и ножки %2 не "
                                               "помещаются на боковой стороне зуба длиной %3")
                .arg(millimetres(t.tipRadius), millimetres(t.rootRadius),
                     millimetres(problem.available));
    }
    return {};
}

QString saveOutcomeWords(const profile::SaveOutcome& outcome) {
    using profile::SaveOutcome;
    switch (outcome.problem) {
        case SaveOutcome::None:
            return {};
        case SaveOutcome::TeethShownOutOfRange:
            return QCoreApplication::translate("CoreWords",
                                               "Число зубьев профиля должно быть от %1 до %2, а не %3")
                .arg(profile::MinTeethShown)
                .arg(profile::MaxTeethShown)
                .arg(outcome.teethShown);
        case SaveOutcome::NoOutline:
            return outlineProblemWords(outcome.outline);
        case SaveOutcome::FileRefused:
            return QString::fromStdString(outcome.fileMessage);
        case SaveOutcome::UnknownFormat:
            return QCoreApplication::translate("CoreWords", "Неизвестный формат профиля");
        case SaveOutcome::SpacesOutOfRange:
            return QCoreApplication::translate("CoreWords",
                                               "Число впадин колеса должно быть от %1 до %2, а не %3")
                .arg(profile::MinTeethShown)
                .arg(profile::MaxTeethShown)
                .arg(outcome.teethShown);
        case SaveOutcome::NoWheel:
            return wheelProblemWords(outcome.wheelProblem, outcome.outline);
    }
    return {};
}

QString wheelProblemWords(const generation::WheelResult& wheel) {
    return wheelProblemWords(wheel.problem, wheel.outline);
}

QString wheelProblemWords(generation::WheelProblem problem,
                          const design::OutlineProblem& outline) {
    using generation::WheelProblem;
    switch (problem) {
        case WheelProblem::None:
            return {};
        case WheelProblem::NoOutline:
            return outlineProblemWords(outline);
        case WheelProblem::HobOutOfRange:
            return QCoreApplication::translate(
                "CoreWords", "Размеры фрезы не позволяют смоделировать нарезание колеса");
        case WheelProblem::RootCutsTips:
            return QCoreApplication::translate(
                "CoreWords", "Закругление ножки зуба фрезы срезает вершины зубьев колеса");
        case WheelProblem::NotConverging:
            return QCoreApplication::translate(
                "CoreWords",
                "Расчет витка фрезы не сходится: уточнение поиска меняет профиль колеса больше "
                "чем на 0,01 мкм");
        case WheelProblem::PointedTeeth:
            return QCoreApplication::translate("CoreWords", "Зубья колеса получаются заостренными");
        case WheelProblem::FilletNotTraced:
            return QCoreApplication::translate(
                "CoreWords", "Профиль колеса не удается построить: галтель впадины не прослеживается");
        case WheelProblem::Cancelled:
            return QCoreApplication::translate("CoreWords", "Расчет колеса прерван");
    }
    return {};
}

QString wheelNote(const design::HobDesign& d) {
    return QCoreApplication::translate("CoreWords", "Колесо m %1 мм, z %2, торцовое сечение")
        .arg(shownNumber(numtext::GeneralFormat(d.Module)))
        .arg(d.Zk);
}

QString sectionWords(design::ProfileSection section) {
    if (section == design::ProfileSection::Axial)
        return QCoreApplication::translate("CoreWords", "осевое сечение");
    return QCoreApplication::translate("CoreWords", "нормальное сечение");
}

QString profileNote(const design::HobDesign& d, design::ProfileSection section) {
    QString note = QCoreApplication::translate("CoreWords", "Фреза m %1 мм")
                       .arg(shownNumber(numtext::GeneralFormat(d.Module)));
    const std::string letters = design::ClassLetters(d);
    if (!letters.empty())
        note += QCoreApplication::translate("CoreWords", ", класс %1")
                    .arg(QString::fromStdString(letters));
    if (d.Hand == design::hand::Right) note += QCoreApplication::translate("CoreWords", ", правая");
    if (d.Hand == design::hand::Left) note += QCoreApplication::translate("CoreWords", ", левая");
    return note + QStringLiteral(", ") + sectionWords(section);
}

}  // namespace wording
