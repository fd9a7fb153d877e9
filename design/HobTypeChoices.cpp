/*
 * Moves the hob type window's choices into the record one at a time, so a stop partway leaves the
 * earlier ones stored. A text outside its list does not stop the storing; it only asks for the
 * window to close.
 */
#include "HobTypeChoices.h"

#include <optional>

#include "DesignOptions.h"
#include "numbertext/NumberReading.h"

namespace design {

HobTypeVerdict ConfirmHobTypeChoices(const HobTypeTexts& texts, HobDesign& design) {
    HobTypeVerdict verdict;
    if (!hobtype::IsChosen(texts.checkedType)) {
        verdict.outcome = WarningOf(Outcome::NoAdmissibleType);
        return verdict;
    }
    design.HobType = texts.checkedType;

    if (const NamedOption* hand = OptionOfText(Hands, texts.Hand)) {
        design.Hand = hand->code;
    } else {
        verdict.closesWindow = true;
    }

    const std::optional<std::int32_t> relief = numtext::ReadWhole(texts.ReliefAngle);
    if (!relief) {
        // closesWindow may already be set here by the hand text, so a verdict can carry both.
        verdict.outcome = ConversionErrorOf(Outcome::NotAWhole, texts.ReliefAngle);
        return verdict;
    }
    design.ReliefAngle = *relief;

    if (const NamedOption* profile = OptionOfText(Profiles, texts.Profile)) {
        design.GrindCode = profile->code;
    } else {
        verdict.closesWindow = true;
    }
    return verdict;
}

}  // namespace design
