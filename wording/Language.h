#pragma once

#include <QString>
#include <optional>

namespace wording {

// The languages the program speaks. Russian is the language of the source texts and needs
// no catalogue; every other language comes from the catalogue embedded in the program.
enum class Language { Russian, English };

// The language of this run, Russian until chosen.
Language currentLanguage();

// Makes `language` the language of the run: installs its catalogue (or removes the one in
// force), which sends every widget a QEvent::LanguageChange. Before the application object
// exists it only chooses: installCatalogue() then installs it.
void useLanguage(Language language);
void installCatalogue();

// The language of a code ("ru", "en"); nothing for any other text.
std::optional<Language> languageOfCode(const QString& code);
QString codeOf(Language language);

}  // namespace wording
