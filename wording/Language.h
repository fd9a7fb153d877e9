#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace wording {

// The languages the program speaks. Russian is the language of the source texts and needs
// no catalogue; every other language comes from the catalogue embedded in the program.
enum class Language { Russian, English };

// The language of this run, Russian until chosen.
Language currentLanguage();

// Makes `language` the language of the run for the words made without the toolkit; the
// windows install its catalogue with useLanguage (Catalogue.h).
void chooseLanguage(Language language);

// The language of a code ("ru", "en"); nothing for any other text.
std::optional<Language> languageOfCode(std::string_view code);
const char* codeOf(Language language);

// A number text of the core (decimal comma) as the language writes it: the comma in
// Russian, the point in English.
std::string shownDecimal(std::string commaText);

}  // namespace wording
