#include "HobTypeChoices.h"

#include <optional>

#include "numbertext/NumberReading.h"

namespace design {

HobTypeVerdict ConfirmHobTypeChoices(const HobTypeTexts& texts, HobDesign& design) {
    HobTypeVerdict verdict;
    if (!hobtype::IsChosen(texts.checkedType)) {
        verdict.outcome = {Outcome::Warning, NoAdmissibleTypeWarning};
        return verdict;
    }
    design.HobType = texts.checkedType;

    if (texts.Hand == HandOptions[0]) {
        design.Hand = hand::Right;
    } else if (texts.Hand == HandOptions[1]) {
        design.Hand = hand::Left;
    } else {
        verdict.closesWindow = true;
    }

    const std::optional<std::int32_t> relief = numtext::ReadWhole(texts.ReliefAngle);
    if (!relief) {
        verdict.outcome = {Outcome::ConversionError,
                           numtext::WholeConversionMessage(texts.ReliefAngle)};
        return verdict;
    }
    design.ReliefAngle = *relief;

    if (texts.Profile == ProfileOptions[0]) {
        design.GrindCode = grind::Ground;
    } else if (texts.Profile == ProfileOptions[1]) {
        design.GrindCode = grind::Unground;
    } else {
        verdict.closesWindow = true;
    }
    return verdict;
}

}  // namespace design
