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

// The first byte of `text` that no well-formed UTF-8 holds there (a stray continuation, an
// overlong form, a surrogate, beyond U+10FFFF, a character cut short); the text's size
// when it is all well-formed.
inline std::size_t FirstNonUtf8Byte(std::string_view text) {
    std::size_t at = 0;
    while (at < text.size()) {
        const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
        const unsigned char lead = byte(at);
        std::size_t length = 0;
        unsigned char low = 0x80, high = 0xBF;  // the bounds of the second byte
        if (lead < 0x80) {
            length = 1;
        } else if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            if (lead == 0xE0) low = 0xA0;
            if (lead == 0xED) high = 0x9F;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            if (lead == 0xF0) low = 0x90;
            if (lead == 0xF4) high = 0x8F;
        } else {
            return at;
        }
        for (std::size_t i = 1; i < length; ++i) {
            if (at + i >= text.size()) return at;
            const unsigned char next = byte(at + i);
            if (next < (i == 1 ? low : 0x80) || next > (i == 1 ? high : 0xBF)) return at;
        }
        at += length;
    }
    return text.size();
}

}  // namespace numtext
