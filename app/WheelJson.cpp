/*
 * Turns wheel measurements into JSON by walking tables that pair a key with a pointer to member,
 * so a new measurement of a kind already listed is a new row, not new code. wheelModelJson writes
 * one model as a flat object; wheelJson calls it for both models and nests the results.
 */
#include "app/WheelJson.h"

#include <array>
#include <variant>

namespace {

using W = generation::WheelResult;
using P = generation::FlankProfile;
using Member = std::variant<double W::*, int W::*, bool W::*>;

struct WheelField {
    const char* name;
    Member member;
};

// The size must match the rows: an extra row does not compile, but a missing one leaves a null
// name that would be used as a key.
const std::array<WheelField, 12> MeasureFields = {{
    {"RootDiameter", &W::RootDiameter},
    {"FormDiameter", &W::FormDiameter},
    {"Undercut", &W::Undercut},
    {"UndercutDepth", &W::UndercutDepth},
    {"BaseDiameter", &W::BaseDiameter},
    {"ReferenceThickness", &W::ReferenceThickness},
    {"ChordalThickness", &W::ChordalThickness},
    {"ChordalHeight", &W::ChordalHeight},
    {"SpanTeeth", &W::SpanTeeth},
    {"SpanLength", &W::SpanLength},
    {"RollerDiameter", &W::RollerDiameter},
    {"OverRollers", &W::OverRollers},
}};

// The profile deviations, each for the right flank and the left.
const std::array<std::pair<const char*, double P::*>, 3> ProfileFields = {{
    {"ProfileTotal", &P::total},
    {"ProfileForm", &P::form},
    {"ProfileSlope", &P::slope},
}};

const std::array<std::pair<const char*, double W::*>, 3> FilletFields = {{
    {"FilletRadiusMin", &W::FilletRadiusMin},
    {"FilletRadius30", &W::FilletRadius30},
    {"RootChord30", &W::RootChord30},
}};

}  // namespace

Json wheelModelJson(const generation::WheelResult& wheel) {
    Json json = Json::object();
    // The visit hands over the pointer with its own type, so an int or a bool is not turned into a
    // double.
    for (const WheelField& field : MeasureFields)
        std::visit([&](auto member) { json[field.name] = wheel.*member; }, field.member);
    for (const auto& [name, member] : ProfileFields) {
        // One row gives two keys: ProfileTotal becomes ProfileTotalRight and ProfileTotalLeft.
        json[std::string(name) + "Right"] = wheel.right.*member;
        json[std::string(name) + "Left"] = wheel.left.*member;
    }
    for (const auto& [name, member] : FilletFields) json[name] = wheel.*member;
    return json;
}

Json wheelJson(const generation::WheelResult& flat, const generation::WheelResult& thread) {
    Json json = Json::object();
    json["Flat"] = wheelModelJson(flat);
    json["Thread"] = wheelModelJson(thread);
    return json;
}
