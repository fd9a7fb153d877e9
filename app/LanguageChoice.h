#pragma once

#include <optional>
#include <string>

#include "wording/Language.h"

class QWidget;

// The language of a run: `--lang ru|en` on the command line for the one run, else for the
// windows the language chosen last in the main menu (kept in the settings), else Russian.
// The system's locale never chooses it.

struct LanguageOption {
    std::optional<wording::Language> language;  // asked with --lang
    std::string refusal;                        // for a --lang without a known language
};

// Takes `--lang X` or `--lang=X` out of the arguments, wherever it stands.
LanguageOption takeLanguageOption(int& argc, char** argv);

// The language kept in the settings; Russian when none is kept.
wording::Language savedLanguage();
void saveLanguage(wording::Language language);

// The entry "Язык / Language" of the window's context menu: Русский and English, the one in
// force checked. Choosing one uses it at once in every window and keeps it in the settings.
void addLanguageMenu(QWidget& window);
