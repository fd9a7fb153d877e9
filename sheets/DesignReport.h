#pragma once

#include <QByteArray>
#include <QString>

#include "design/design.h"
#include "print/Canvas.h"
#include "sheets/WheelSheet.h"

// The whole design in one document: the six sheets of the windows, in the order of the
// steps, and the sheet of the wheel the hob cuts. Shared by the main menu's report and the
// command line.

// The seven sheets of a calculated design, one document each: input data, hob type (with
// the input data and the choices the record holds), main dimensions, tooth profile,
// roughness and cutting conditions, tolerances, and the wheel of `wheels`. The type sheet
// sets HobTypeName as "Печать" does.
void printDesignReport(print::Canvas& canvas, print::PrintCursor& cursor, design::HobDesign& record,
                       const design::RoughnessAndCutting& roughness,
                       const design::ToleranceList& tolerances, const GeneratedWheels& wheels);

// The seven sheets as the bytes of one PDF document, titled by the report and the design;
// each page is painted as its sheet ends, and the wheels are asked for at their sheet, the
// last. A failure to compose the document throws std::runtime_error.
QByteArray designReportPdf(print::PrintCursor& cursor, design::HobDesign& record,
                           const design::RoughnessAndCutting& roughness,
                           const design::ToleranceList& tolerances, const WheelsSource& wheels);

// The seven sheets as the pages of one PDF file at `path`, titled as designReportPdf titles
// them, written whole or not at all;
// a failure throws std::runtime_error naming the path and the reason.
void writeDesignReport(const QString& path, print::PrintCursor& cursor, design::HobDesign& record,
                       const design::RoughnessAndCutting& roughness,
                       const design::ToleranceList& tolerances, const GeneratedWheels& wheels);
