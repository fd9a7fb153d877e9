// The design file's JSON reader over any bytes: it returns a value or refuses with a fault
// inside the text, never more; what it accepts, nlohmann's own reader reads to the same
// value, and the value written out reads back the same.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "app/JsonReading.h"

namespace {

using fuzz::Require;

constexpr std::size_t Depth = 16;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(fuzz::Bytes(data, size));
    Json json;
    try {
        json = readBoundedJson(text, Depth);
    } catch (const JsonFault& fault) {
        Require(fault.byte <= text.size(), "a fault lies within the text", text);
        Require(!fault.reason.empty(), "a fault has its reason", text);
        return 0;
    }
    Require(Json::parse(text) == json, "nlohmann's own reader reads the same value", text);
    Require(readBoundedJson(json.dump(), Depth) == json, "the value written out reads back", text);
    return 0;
}
