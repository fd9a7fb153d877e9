/*
 * Strips --lang from the arguments in one pass, moving the others forward over the gaps, and gives
 * back the language or a refusal text. With several, a later value replaces the earlier language.
 */
#include "app/LanguageOption.h"

#include <cstring>

#include "app/StartPath.h"
#include "wording/Say.h"

HOB_START_PATH LanguageOption takeLanguageOption(int& argc, char** argv) {
    LanguageOption option;
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        const char* argument = argv[i];
        std::optional<std::string> value;
        if (std::strcmp(argument, "--lang") == 0) {
            if (i + 1 < argc) value = argv[++i];
            else option.refusal = wording::say("LanguageOption", "после --lang нет значения");
        } else if (std::strncmp(argument, "--lang=", 7) == 0) {
            value = argument + 7;
        } else {
            argv[kept++] = argv[i];
            continue;
        }
        if (!value) continue;
        option.language = wording::languageOfCode(*value);
        if (!option.language)
            option.refusal = wording::arg(
                wording::say("LanguageOption", "--lang: неизвестное значение \"%1\", возможны ru, en"),
                {*value});
    }
    argc = kept;
    // "prog --lang ru a" becomes "prog a" with argc 2, ended by a null pointer as argv is by
    // convention.
    argv[argc] = nullptr;
    return option;
}
