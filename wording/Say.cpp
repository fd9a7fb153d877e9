#include "wording/Say.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "wording/CatalogueTable.h"
#include "wording/Language.h"

namespace wording {
namespace {

Translation& translation() {
    static Translation installed;
    return installed;
}

// The entry of the built-in English catalogue; the source where there is none.
std::string english(const char* context, const char* source) {
    const CatalogueEntry* end = EnglishCatalogue + EnglishCatalogueSize;
    const auto before = [](const CatalogueEntry& entry, const std::pair<const char*, const char*>& key) {
        const int byContext = std::strcmp(entry.context, key.first);
        return byContext != 0 ? byContext < 0 : std::strcmp(entry.source, key.second) < 0;
    };
    const std::pair<const char*, const char*> key{context, source};
    const CatalogueEntry* found = std::lower_bound(EnglishCatalogue, end, key, before);
    if (found != end && std::strcmp(found->context, context) == 0 &&
        std::strcmp(found->source, source) == 0)
        return found->translation;
    return source;
}

}  // namespace

std::string say(const char* context, const char* source) {
    if (translation()) return translation()(context, source);
    if (currentLanguage() == Language::English) return english(context, source);
    return source;
}

std::string arg(std::string text, std::initializer_list<std::string> values) {
    std::string result;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char next = i + 1 < text.size() ? text[i + 1] : '\0';
        const std::size_t n = static_cast<std::size_t>(next - '1');
        if (text[i] == '%' && next >= '1' && next <= '9' && n < values.size()) {
            result += *(values.begin() + n);
            ++i;
        } else {
            result += text[i];
        }
    }
    return result;
}

void setTranslation(Translation wanted) {
    translation() = std::move(wanted);
}

}  // namespace wording
