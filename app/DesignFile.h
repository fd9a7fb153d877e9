#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "app/DesignCalculation.h"

// The design file: the JSON that --json prints, marked with this program's format name and
// version. It holds the options the windows need to reach the design again ("input") and,
// for other programs, the results; a reader computes the design again from the options and
// trusts no stored result.

inline const std::string DesignFormatName = "io.github.hobtools.HobCalculator.design";
// The ending of a design file's name, by which the desktop knows it too (its MIME type).
inline const std::string DesignFileSuffix = ".hob.json";
// Version 1 added the format name and version; version 0 is the earlier --json output.
inline constexpr int DesignFormatVersion = 1;
// The wheel the hob cuts, in --json only: it follows from the record's results, which are
// compared, and takes too long to be generated for every file opened.
inline constexpr const char* WheelKey = "Wheel";
// Real design files are a few kilobytes; a larger or deeper file is not one of ours, and
// its size is refused before a byte of it is read.
inline constexpr std::size_t MaxDesignFileBytes = std::size_t{16} << 20;
inline constexpr std::size_t MaxDesignFileDepth = 16;

// A design file that cannot be read, or whose content is refused; the message names the
// file and the place of the fault.
struct DesignFileFault {
    enum Kind { Unreadable, Refused } kind;
    std::string message;
};

// The design's JSON with the format name and version first.
Json designFileJson(const CalculatedDesign& design);
// The text of the design file: the JSON, indented, and a line end.
std::string designFileText(const CalculatedDesign& design);

// The options and the stored JSON of a design file's text; throws DesignFileFault.
struct DesignFileContent {
    DesignOptions options;
    Json stored;
};
DesignFileContent parseDesignFile(const std::string& text, const std::string& path);
DesignFileContent readDesignFile(const std::string& path);

// The first stored result that differs from the design computed again, as "Da0" or
// "Tolerances.BoreFit"; none when every stored result agrees. Results left out of the file
// are no difference.
std::optional<std::string> firstDifference(const Json& stored, const Json& computed);

// The warning for stored results that `design`, computed again from the file's options, does
// not confirm: it names the first differing one. Empty when all agree.
std::string storedResultsWarning(const Json& stored, const CalculatedDesign& design,
                                 const std::string& path);

// A design file read and computed again. `warning` says which stored result the calculation
// did not confirm; empty when all agree.
struct OpenedDesign {
    CalculatedDesign design;
    std::string warning;
};
// Throws DesignFileFault, also for a design the windows would refuse.
OpenedDesign openDesignFile(const std::string& path);
