#pragma once

#include <iosfwd>
#include <string>
#include <vector>

// The program's command line: started with any argument, the program opens no window
// and needs no display. It computes one design as the windows do, from the options or
// from the "input" object of an earlier --json output, and prints it as JSON or writes
// its six sheets as a PDF report.

// The exit statuses.
inline constexpr int ExitDone = 0;
inline constexpr int ExitFileError = 1;  // a file that cannot be read or written
inline constexpr int ExitRefused = 2;    // input, a choice or an option refused

// Runs the command line on the arguments after the program's name: the JSON, the help
// or the version on `out`, a refusal or an error on `err`, one line. Only a report loads
// the toolkit, through its own library (app/ToolkitParts.h).
int runCommandLine(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err);

// What main() asks first: whether the program was started as a command line. One argument
// that is no option is a design file for the windows.
bool isCommandLine(int argc, char** argv);
// The design file the windows are to open, or null.
const char* designFileArgument(int argc, char** argv);

// main() for the command line: runCommandLine on standard output and error.
int commandLineMain(int argc, char** argv);
