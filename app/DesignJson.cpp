/*
 * Builds one ordered JSON object from a computed design: the options first, then the record's
 * fields, then the roughness texts and tolerance values as nested objects. Field tables supply
 * names and member pointers, so the output follows their order and a new table entry appears here
 * without further code.
 */
#include "app/DesignJson.h"

#include <type_traits>
#include <variant>

#include "design/RecordFields.h"
#include "design/ToleranceParameters.h"

Json designJson(const DesignInput& input, const design::HobDesign& record,
                const design::RoughnessAndCutting& roughness,
                const design::ToleranceList& tolerances) {
    Json options = Json::object();
    for (const auto& [name, text] : input) options[name] = text;
    Json json = Json::object();
    json[InputKey] = std::move(options);

    for (const design::RecordField& field : design::RecordFields) {
        // The member pointers differ in type, so the visitor is generic and each value keeps its
        // own JSON type.
        std::visit([&](auto member) { json[field.name] = record.*member; }, field.member);
    }

    Json texts = Json::object();
    for (const auto& [name, member] : design::RoughnessFields) texts[name] = roughness.*member;
    json["Roughness"] = std::move(texts);

    // A parameter is null where the list shows "-": the class has no value for it.
    Json values = Json::object();
    for (const design::ToleranceParameter& parameter : design::ToleranceParameters) {
        std::visit(
            [&](const auto& value) {
                if constexpr (std::is_same_v<std::decay_t<decltype(value)>, std::monostate>) {
                    // The key is kept even without a value: the series summary takes its columns
                    // from an empty design's JSON, and rows must match them.
                    values[parameter.name] = nullptr;
                } else {
                    values[parameter.name] = value;
                }
            },
            design::ValueOf(tolerances, parameter));
    }
    json["Tolerances"] = std::move(values);
    return json;
}
