#include <gtest/gtest.h>

#include "numbertext/Characters.h"

// Cyrillic letters and signs take two bytes each, a character beyond them three.
TEST(CharacterCount, CountsCharactersNotBytes) {
    struct Case {
        const char* text;
        std::size_t characters;
    };
    for (const Case& c : {Case{"", 0}, Case{"1.125", 5}, Case{"Сталь 45", 8}, Case{"20°02'", 6},
                          Case{"…", 1}}) {
        EXPECT_EQ(numtext::CharacterCount(c.text), c.characters) << c.text;
    }
}

// The forms RFC 3629 (table 3-7 of the Unicode standard) rules out, each at its place.
TEST(FirstNonUtf8Byte, FindsTheFirstByteNoWellFormedTextHolds) {
    struct Case {
        std::string_view text;
        std::size_t first;
    };
    constexpr std::size_t Whole = std::string_view::npos;  // all of it well-formed
    using namespace std::string_view_literals;
    const Case cases[] = {
        {"", Whole},
        {"Сталь 45; 1.125 €𝔸", Whole},
        {"\0a"sv, Whole},              // a zero is a character
        {"ab\x80", 2},               // a continuation with no lead
        {"a\xC0\x80", 1},            // the overlong zero
        {"a\xC1\xBF", 1},            // overlong two bytes
        {"\xE0\x9F\xBF", 0},         // overlong three bytes
        {"x\xED\xA0\x80", 1},        // a surrogate
        {"\xED\x9F\xBF", Whole},       // the last character before the surrogates
        {"\xF0\x8F\xBF\xBF", 0},     // overlong four bytes
        {"\xF4\x90\x80\x80", 0},     // beyond U+10FFFF
        {"\xF4\x8F\xBF\xBF", Whole},   // U+10FFFF itself
        {"\xF5\x80\x80\x80", 0},     // no lead byte at all
        {"ok\xD0", 2},               // cut short at the end
        {"\xE2\x82z", 0},            // cut short by a character
    };
    for (const Case& c : cases) {
        EXPECT_EQ(numtext::FirstNonUtf8Byte(c.text), c.first == Whole ? c.text.size() : c.first)
            << ::testing::PrintToString(std::string(c.text));
    }
}
