#pragma once

#include "wording/Language.h"

class QWidget;

// The language of the windows: `--lang ru|en` for the one run (LanguageOption.h), else the
// language chosen last in the main menu (kept in the settings), else Russian. The system's
// locale never chooses it.

// The language kept in the settings; Russian when none is kept.
wording::Language savedLanguage();
void saveLanguage(wording::Language language);

// The entry "Язык / Language" of the window's context menu: Русский and English, the one in
// force checked. Choosing one uses it at once in every window and keeps it in the settings.
void addLanguageMenu(QWidget& window);
