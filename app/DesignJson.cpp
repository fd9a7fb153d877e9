#include "app/DesignJson.h"

#include <array>
#include <cstdint>
#include <type_traits>
#include <variant>

#include "design/ToleranceParameters.h"

namespace {

using H = design::HobDesign;
using Member = std::variant<std::int32_t H::*, double H::*, std::string H::*>;

struct RecordField {
    const char* name;
    Member member;
};

// Every field of the record, in its order.
const std::array<RecordField, 44> RecordFields = {{
    {"Degree", &H::Degree},
    {"HobClass", &H::HobClass},
    {"Module", &H::Module},
    {"Zk", &H::Zk},
    {"WheelMaterial", &H::WheelMaterial},
    {"HobTypeName", &H::HobTypeName},
    {"HeightFactor", &H::HeightFactor},
    {"TypeChoice", &H::TypeChoice},
    {"HobType", &H::HobType},
    {"Hand", &H::Hand},
    {"Z0", &H::Z0},
    {"ReliefAngle", &H::ReliefAngle},
    {"K", &H::K},
    {"Da0", &H::Da0},
    {"Ha0", &H::Ha0},
    {"Hf0", &H::Hf0},
    {"H0", &H::H0},
    {"Hk", &H::Hk},
    {"AlphaR0", &H::AlphaR0},
    {"AlphaL0", &H::AlphaL0},
    {"AlphaR0Deg", &H::AlphaR0Deg},
    {"AlphaR0Min", &H::AlphaR0Min},
    {"AlphaL0Deg", &H::AlphaL0Deg},
    {"AlphaL0Min", &H::AlphaL0Min},
    {"Dm0", &H::Dm0},
    {"GammaM0", &H::GammaM0},
    {"GammaM0Deg", &H::GammaM0Deg},
    {"GammaM0Min", &H::GammaM0Min},
    {"Pz0", &H::Pz0},
    {"Sn0", &H::Sn0},
    {"Pn0", &H::Pn0},
    {"Ra0", &H::Ra0},
    {"Rf0", &H::Rf0},
    {"Px0", &H::Px0},
    {"ProfileCorrection", &H::ProfileCorrection},
    {"AlphaN0", &H::AlphaN0},
    {"AlphaX0", &H::AlphaX0},
    {"Lr", &H::Lr},
    {"Lb", &H::Lb},
    {"L", &H::L},
    {"CancelMark", &H::CancelMark},
    {"D0", &H::D0},
    {"D1", &H::D1},
    {"GrindCode", &H::GrindCode},
}};

using R = design::RoughnessAndCutting;
const std::array<std::pair<const char*, std::string R::*>, 10> RoughnessFields = {{
    {"RaBore", &R::RaBore},
    {"RzFace", &R::RzFace},
    {"RzFlank", &R::RzFlank},
    {"RzTip", &R::RzTip},
    {"RzCollar", &R::RzCollar},
    {"RaCollarEnd", &R::RaCollarEnd},
    {"FeedRa125", &R::FeedRa125},
    {"FeedRa63", &R::FeedRa63},
    {"SpeedRa125", &R::SpeedRa125},
    {"SpeedRa63", &R::SpeedRa63},
}};

}  // namespace

Json designJson(const DesignInput& input, const design::HobDesign& record,
                const design::RoughnessAndCutting& roughness,
                const design::ToleranceList& tolerances) {
    Json options = Json::object();
    for (const auto& [name, text] : input) options[name] = text;
    Json json = Json::object();
    json["input"] = std::move(options);

    for (const RecordField& field : RecordFields) {
        std::visit([&](auto member) { json[field.name] = record.*member; }, field.member);
    }

    Json texts = Json::object();
    for (const auto& [name, member] : RoughnessFields) texts[name] = roughness.*member;
    json["Roughness"] = std::move(texts);

    // A parameter is null where the list shows "-": the class has no value for it.
    Json values = Json::object();
    for (const design::ToleranceParameter& parameter : design::ToleranceParameters) {
        std::visit(
            [&](const auto& value) {
                if constexpr (std::is_same_v<std::decay_t<decltype(value)>, std::monostate>) {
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
