#pragma once

#include <string>

#include "generation/GeneratedWheels.h"

struct CalculatedDesign;

// The parts of the program that need the toolkit, each a shared library of its own with one
// entry point: the library's file name, the entry's name and its type. The program looks the
// entries up (app/ToolkitParts.h); each library defines its own.

// Defines an entry point: found by its plain name, the only symbol its library exports.
#define HOB_TOOLKIT_ENTRY extern "C" __attribute__((visibility("default")))

// The windows, run to the program's end, with the design file they open first (or null);
// gives the exit status.
inline constexpr const char* WindowsLibrary = "libhob-calculator-windows.so";
inline constexpr const char* WindowsEntry = "hobRunWindows";
using WindowsEntryType = int(int argc, char** argv, const char* designFile,
                             const char* languageCode);

// The sheets of a design and its wheel as the bytes of one PDF document, in `pdf`, in the
// language of `languageCode` ("ru", "en"); the wheel is asked for at its sheet, the last.
inline constexpr const char* ReportLibrary = "libhob-calculator-report.so";
inline constexpr const char* ReportEntry = "hobReportPdf";
using ReportEntryType = void(const CalculatedDesign& design, const WheelsSource& wheels,
                             const char* languageCode, std::string& pdf);
// Makes the report's application in the calling thread, in the language of `languageCode`,
// before reports are made on several threads at once.
inline constexpr const char* ReportPreparationEntry = "hobPrepareReports";
using ReportPreparationType = void(const char* languageCode);
// Ends the report's application, so that what the toolkit holds (fonts, their patterns) is
// given back while the toolkit is whole, not left to the program's end.
inline constexpr const char* ReportEndEntry = "hobEndReports";
using ReportEndType = void();
