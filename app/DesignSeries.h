#pragma once

#include <functional>
#include <iosfwd>
#include <string>

#include "app/DesignCalculation.h"
#include "app/DesignFile.h"

// A series of designs in one run: a CSV table with a design a row, the columns named as the
// command line names the design's options (and "name" for the files' name). Each row's
// design file, and its PDF report when asked for, go to one folder, both or neither;
// then "summary.csv" there, one row a design in the table's order, the last column the
// row's refusal. A refused row does not stop the series; a file that cannot be written
// does. The designs are computed in parallel over the machine's cores.

struct SeriesRequest {
    std::string table;   // the CSV's path
    std::string folder;  // made when missing
    bool report = false;
};

// The PDF report of a design, as bytes; called from several threads at once.
using ReportBytes = std::function<std::string(const CalculatedDesign&)>;

// The name of the series' summary in its folder, and the suffix of its designs' reports
// (their design files take DesignFileSuffix).
inline const std::string SummaryName = "summary.csv";
inline const std::string ReportSuffix = ".pdf";

// Runs the series; progress and messages on `err` (a bar when `terminal`). The status:
// ExitDone, ExitRefused when any row (or the table) was refused, ExitFileError when a file
// could not be read or written (the message names it; the series stops there).
int runSeries(const SeriesRequest& request, const ReportBytes& report, std::ostream& err,
              bool terminal);
