#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "design/design.h"

// A computed design as JSON, for scripts: nlohmann's ordered JSON keeps the record's
// order, writes each double so that it reads back to the same double and texts as UTF-8.
using Json = nlohmann::ordered_json;

// The options a design was computed from, by name, in the order of --help: the five
// input texts as typed and the four hob type choices as command-line words.
using DesignInput = std::vector<std::pair<std::string, std::string>>;

// The member that holds the options.
inline constexpr const char* InputKey = "input";

// {"input": the options, then every field of the record under its name, "Roughness":
// the ten texts, "Tolerances": the seventeen values, null where the list shows a dash}.
Json designJson(const DesignInput& input, const design::HobDesign& record,
                const design::RoughnessAndCutting& roughness,
                const design::ToleranceList& tolerances);
