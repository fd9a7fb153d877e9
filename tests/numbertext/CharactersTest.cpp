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
