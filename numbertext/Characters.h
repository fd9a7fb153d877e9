#pragma once

#include <algorithm>
#include <cstddef>
#include <string_view>

namespace numtext {

// The characters of a UTF-8 text, as a reader counts them for columns and widths: every
// byte but those that continue a character.
inline std::size_t CharacterCount(std::string_view utf8) {
    return static_cast<std::size_t>(std::ranges::count_if(
        utf8, [](char byte) { return (static_cast<unsigned char>(byte) & 0xC0) != 0x80; }));
}

}  // namespace numtext
