/*
 * Takes the language option first, ending at once if it is refused, then runs either the command
 * line or the windows and returns the exit status.
 */
#include <iostream>

#include "app/CommandLine.h"
#include "app/LanguageOption.h"
#include "app/StartPath.h"
#include "app/ToolkitParts.h"

HOB_START_PATH int main(int argc, char** argv) {
    const LanguageOption language = takeLanguageOption(argc, argv);
    if (!language.refusal.empty()) {
        std::cerr << language.refusal << '\n';
        return ExitRefused;
    }
    if (isCommandLine(argc, argv)) {
        // A script's output does not follow the language chosen in the windows.
        wording::chooseLanguage(language.language.value_or(wording::Language::Russian));
        // The status is kept so that the report's application can be ended before main returns.
        const int status = commandLineMain(argc, argv);
        endReports();
        return status;
    }
    const char* code = language.language ? wording::codeOf(*language.language) : nullptr;
    return runWindows(argc, argv, designFileArgument(argc, argv), code);
}
