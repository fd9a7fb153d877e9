/*
 * Turns the tolerance list into display texts, two per parameter and a flag that tells whether
 * there is a value. The first text is bare; the second is for the list and carries the sign.
 */
#include "ui/Unit8/ParameterValues.h"

#include "window/Controls.h"

namespace {

using List = design::ToleranceList;

// Parameters 2 to 17.
constexpr std::array<int List::*, 16> Numbers = {
    &List::CollarRadialRunout,
    &List::CollarAxialRunout,
    &List::TipRadialRunout,
    &List::RakeFaceProfile,
    &List::AdjacentPitchDifference,
    &List::AccumulatedPitchError,
    &List::FluteDirection,
    &List::ToothProfile,
    &List::ToothThickness,
    &List::AxialPitch,
    &List::AxialPitchOverThree,
    &List::HelixToothToTooth,
    &List::HelixOneTurn,
    &List::HelixThreeTurns,
    &List::EngagementToothToTooth,
    &List::EngagementError,
};

QString listSign(int parameter) {
    if (parameter == 8) return QStringLiteral("±");
    if (parameter == 10) return QStringLiteral("-");
    return {};
}

}  // namespace

std::array<ParameterValue, 17> parameterValues(const design::ToleranceList& list) {
    std::array<ParameterValue, 17> values;
    values[0] = {qt(list.BoreFit), qt(list.BoreFit), true};
    for (int parameter = 2; parameter <= 17; ++parameter) {
        // Parameter 2 reads Numbers[0] and fills values[1], as the bore fit is a text and has no
        // entry in Numbers.
        const int number = list.*Numbers[parameter - 2];
        ParameterValue& value = values[parameter - 1];
        // Zero means no value only from FirstOptionalParameter on; below that it is shown as 0.
        if (parameter >= FirstOptionalParameter && number == 0) {
            value = {QStringLiteral("_"), QStringLiteral("-"), false};
        } else {
            const QString text = QString::number(number);
            // For parameter 8 a value of 25 gives "25" and "±25".
            value = {text, listSign(parameter) + text, true};
        }
    }
    return values;
}
