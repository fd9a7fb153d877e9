/*
 * Turns each tolerance of the list into the texts the window and the printout show, keeping the
 * order of ToleranceParameters, so an index means the same parameter in both arrays.
 */
#include "sheets/ParameterValues.h"

#include "print/QtText.h"
#include "sheets/ToleranceSigns.h"

namespace {

ParameterValue valueOf(const design::ToleranceList& list,
                       const design::ToleranceParameter& parameter) {
    const design::ToleranceValue value = design::ValueOf(list, parameter);
    if (std::holds_alternative<std::monostate>(value)) {
        return {QStringLiteral("_"), QStringLiteral("-"), false};
    }
    // Only an int or a string is left here; a further alternative in the variant would make the
    // last get throw.
    const QString text = std::holds_alternative<int>(value) ? QString::number(std::get<int>(value))
                                                            : qt(std::get<std::string>(value));
    // With PlusMinus, 25 gives "25" for the tab sheet and "±25" for the list.
    const char* sign = signText(parameter.sign);
    return {text, sign != nullptr ? QString::fromUtf8(sign) + text : text, true};
}

}  // namespace

ParameterValues parameterValues(const design::ToleranceList& list) {
    ParameterValues values;
    for (std::size_t i = 0; i < values.size(); ++i) {
        values[i] = valueOf(list, design::ToleranceParameters[i]);
    }
    return values;
}
