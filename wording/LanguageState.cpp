/*
 * Keeps the language of the run in one function-local static and passes each choice on to the file
 * messages and the number texts.
 */
#include "wording/Language.h"

#include <utility>

#include "files/Said.h"
#include "numbertext/DecimalSign.h"
#include "wording/Say.h"

namespace wording {
namespace {

Language& language() {
    static Language current = Language::Russian;
    return current;
}

}  // namespace

Language currentLanguage() {
    return language();
}

namespace {

// The file layer's messages read as the rest of the words are.
std::string fileWords(const char* context, const char* source) {
    return say(context, source);
}

}  // namespace

void chooseLanguage(Language wanted) {
    language() = wanted;
    // say() picks the words at each call, so this one function serves both languages.
    files::SetTranslation(&fileWords);
    numtext::ShowDecimalPoint(wanted == Language::English);
}

std::optional<Language> languageOfCode(std::string_view code) {
    if (code == "ru") return Language::Russian;
    if (code == "en") return Language::English;
    return std::nullopt;
}

const char* codeOf(Language language) {
    return language == Language::English ? "en" : "ru";
}

std::string shownDecimal(std::string commaText) {
    // The language is not read here: the sign rests on what chooseLanguage last told numtext.
    return numtext::Shown(std::move(commaText));
}

}  // namespace wording
