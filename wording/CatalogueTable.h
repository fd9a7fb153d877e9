#pragma once

#include <cstddef>

namespace wording {

// The English catalogue's finished entries, made from i18n/hob_en.ts by the build, sorted by
// context and source (byte order): what say() reads where no Qt catalogue is installed.
struct CatalogueEntry {
    const char* context;
    const char* source;
    const char* translation;
};
extern const CatalogueEntry EnglishCatalogue[];
extern const std::size_t EnglishCatalogueSize;

}  // namespace wording
