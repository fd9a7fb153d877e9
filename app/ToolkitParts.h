#pragma once

#include <string>

#include "generation/GeneratedWheels.h"

struct CalculatedDesign;

// The program itself links no toolkit library: the command line's JSON, profiles, help,
// version and refusals load no Qt library, no font and no plugin. The windows and the report
// are shared libraries of their own (app/ToolkitEntries.h), loaded only when they are asked
// for, from the program's own folders (beside it in the build, its folder of parts installed).

// Runs the windows to the program's end, opening `designFile` first when it is not null, in
// the language of `languageCode` ("ru", "en"; null: the one kept in the settings), and gives
// the exit status; 1, with the reason on standard error, when their library cannot be loaded.
int runWindows(int argc, char** argv, const char* designFile, const char* languageCode);

// The sheets of `design` and its wheel as the bytes of one PDF document, the wheel asked for
// at its sheet, the last; throws std::runtime_error naming the library when it cannot be
// loaded.
std::string reportPdf(const CalculatedDesign& design, const WheelsSource& wheels);

// Loads the report's library and makes its application on this thread (the main one), so
// that reportPdf may then be called from several threads at once; throws std::runtime_error
// naming the library when it cannot be loaded.
void prepareReports();

// Ends the report's application when a report was made in this run, before the program ends.
void endReports();
