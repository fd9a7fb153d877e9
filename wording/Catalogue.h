#pragma once

#include "wording/Language.h"

namespace wording {

// Makes `language` the language of the run: installs its catalogue (or removes the one in
// force), which sends every widget a QEvent::LanguageChange, and lets the words made without
// the toolkit (say) read it too. Before the application object exists it only chooses:
// installCatalogue() then installs it.
void useLanguage(Language language);
void installCatalogue();

}  // namespace wording
