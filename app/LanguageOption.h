#pragma once

#include <optional>
#include <string>

#include "wording/Language.h"

// The language asked for one run: `--lang ru|en`, for the command line and the windows.
struct LanguageOption {
    std::optional<wording::Language> language;  // asked with --lang
    std::string refusal;                        // for a --lang without a known language
};

// Takes `--lang X` or `--lang=X` out of the arguments, wherever it stands.
LanguageOption takeLanguageOption(int& argc, char** argv);
