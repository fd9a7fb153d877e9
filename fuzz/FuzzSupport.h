#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace fuzz {

// A broken invariant ends the run: libFuzzer keeps the input that broke it.
inline void Require(bool holds, const char* invariant, std::string_view input) {
    if (holds) return;
    std::fprintf(stderr, "Invariant broken: %s\nInput: '%.*s'\n", invariant,
                 static_cast<int>(input.size()), input.data());
    std::abort();
}

inline std::string_view Bytes(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

inline bool StartsWith(std::string_view text, std::string_view prefix) {
    return text.substr(0, prefix.size()) == prefix;
}

// The input split at line breaks into exactly `count` texts; missing ones are empty and
// the last one takes the rest. Lines keep the seeds readable.
inline std::vector<std::string> Fields(std::string_view input, std::size_t count) {
    std::vector<std::string> fields;
    while (fields.size() + 1 < count) {
        const std::size_t end = input.find('\n');
        fields.emplace_back(input.substr(0, end));
        input = end == std::string_view::npos ? std::string_view() : input.substr(end + 1);
    }
    fields.emplace_back(input);
    return fields;
}

// The first character of the input as a code point (UTF-8, so seeds can type Cyrillic);
// a byte that starts no valid sequence stands for itself. `rest` is what follows it.
inline char32_t TakeKey(std::string_view& rest) {
    if (rest.empty()) return 0;
    const auto lead = static_cast<unsigned char>(rest[0]);
    const std::size_t length = lead < 0x80         ? 1
                               : lead >> 5 == 0x6  ? 2
                               : lead >> 4 == 0xE  ? 3
                               : lead >> 3 == 0x1E ? 4
                                                   : 1;
    if (length == 1 || rest.size() < length) {
        rest.remove_prefix(1);
        return lead;
    }
    char32_t key = lead & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i)
        key = key << 6 | (static_cast<unsigned char>(rest[i]) & 0x3F);
    rest.remove_prefix(length);
    return key;
}

}  // namespace fuzz
