/*
 * Turns a context and a Russian source text into words of the run's language. say() asks the
 * installed translation first, then the built-in English table, and otherwise returns the source,
 * so a text without an entry still shows.
 */
#include "wording/Say.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "files/Said.h"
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
    // Context decides first, then source, both by strcmp; the table must be sorted in this same
    // order for the binary search to find its entries.
    const auto before = [](const CatalogueEntry& entry, const std::pair<const char*, const char*>& key) {
        const int byContext = std::strcmp(entry.context, key.first);
        return byContext != 0 ? byContext < 0 : std::strcmp(entry.source, key.second) < 0;
    };
    const std::pair<const char*, const char*> key{context, source};
    const CatalogueEntry* found = std::lower_bound(EnglishCatalogue, end, key, before);
    // lower_bound gives the first entry not below the key, which may be another text or the end,
    // so both strings are compared again.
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
    return files::Filled(text, values);
}

// An empty function makes say() fall back to the built-in words.
void setTranslation(Translation wanted) {
    translation() = std::move(wanted);
}

}  // namespace wording
