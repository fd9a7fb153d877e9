#include "wording/Language.h"

#include <utility>

#include "numbertext/DecimalSign.h"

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

void chooseLanguage(Language wanted) {
    language() = wanted;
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
    return numtext::Shown(std::move(commaText));
}

}  // namespace wording
