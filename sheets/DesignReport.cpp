/*
 * Prints the whole design as one run of seven sheets, onto a canvas given by the caller or into a
 * PDF. Both ways go through printDesignSheets for the first six sheets and end with the wheel
 * sheet, sharing one cursor and one record throughout. The record is passed as changeable because
 * printing can write to it, so callers should not expect it back untouched. Writing to a path
 * composes the PDF in memory first and then hands over the bytes.
 */
#include "sheets/DesignReport.h"

#include <algorithm>
#include <array>

#include "drawings/Drawing.h"
#include "print/PdfFile.h"
#include "sheets/DocumentNames.h"
#include "sheets/InputSheet.h"
#include "sheets/MainDimensionsSheet.h"
#include "sheets/ParameterValues.h"
#include "sheets/RoughnessSheet.h"
#include "sheets/ToleranceSheet.h"
#include "sheets/ToothProfileSheet.h"
#include "sheets/TypeSheet.h"

namespace {

// The option text the hob type window shows for a code of the record; none for a code
// it does not know.
template <std::size_t N>
QString optionText(const std::array<design::NamedOption, N>& options, int code) {
    const design::NamedOption* option = design::OptionOfCode(options, code);
    return option == nullptr ? QString() : QString::fromUtf8(option->text);
}

// The six sheets of the windows, in the order of the steps.
void printDesignSheets(print::Canvas& canvas, print::PrintCursor& cursor, design::HobDesign& record,
                       const design::RoughnessAndCutting& roughness,
                       const design::ToleranceList& tolerances) {
    printInputSheet(canvas, cursor, record);

    // The hand and the profile are stored as codes and become the texts of their option lists
    // here; a code missing from its list prints as an empty string.
    const TypeSheetChoices choices{record.HobType, QString::number(record.ReliefAngle),
                                   optionText(design::Hands, record.Hand),
                                   optionText(design::Profiles, record.GrindCode), true};
    printTypeSheet(canvas, cursor, record, choices);

    printMainDimensionsSheet(canvas, cursor, record,
                             drawings::registeredDrawing(drawings::HobDrawing));
    printToothProfileSheet(canvas, cursor, record,
                           drawings::registeredDrawing(drawings::NormalSectionDrawing),
                           drawings::registeredDrawing(drawings::AxialSectionDrawing));
    printRoughnessSheet(canvas, cursor, roughness);

    // The transform writes through listed.begin() with no bounds check, so ListedValues needs at
    // least as many places as ParameterValues has entries.
    const ParameterValues values = parameterValues(tolerances);
    ListedValues listed;
    std::transform(values.begin(), values.end(), listed.begin(),
                   [](const ParameterValue& value) { return value.list; });
    printToleranceSheet(canvas, cursor, listed);
}

}  // namespace

void printDesignReport(print::Canvas& canvas, print::PrintCursor& cursor, design::HobDesign& record,
                       const design::RoughnessAndCutting& roughness,
                       const design::ToleranceList& tolerances, const GeneratedWheels& wheels) {
    printDesignSheets(canvas, cursor, record, roughness, tolerances);
    printWheelSheet(canvas, cursor, record, wheels);
}

QByteArray designReportPdf(print::PrintCursor& cursor, design::HobDesign& record,
                           const design::RoughnessAndCutting& roughness,
                           const design::ToleranceList& tolerances, const WheelsSource& wheels) {
    // Named before its sheets are printed: the name is the design's module, teeth and class,
    // none of which a sheet sets.
    print::PdfPages pdf(QPageSize(QPageSize::A4), designDocument(ReportName, record));
    print::PdfPagesCanvas pages(pdf);
    printDesignSheets(pages, cursor, record, roughness, tolerances);
    // The source is called only now, after the six sheets are printed, so whatever time it takes
    // to supply the wheels falls after them.
    printWheelSheet(pages, cursor, record, wheels());
    // finish() comes after the last sheet, as it yields the document that composedPdf turns into
    // bytes.
    return print::composedPdf(pdf.finish());
}

void writeDesignReport(const QString& path, print::PrintCursor& cursor, design::HobDesign& record,
                       const design::RoughnessAndCutting& roughness,
                       const design::ToleranceList& tolerances, const GeneratedWheels& wheels) {
    // The bytes are an argument, so they are complete before writePdfBytes starts: an exception
    // from a sheet or from composing leaves `path` untouched. The lambda spells out its return
    // type because it would otherwise return a copy of `wheels` instead of the caller's own
    // object.
    print::writePdfBytes(path, designReportPdf(cursor, record, roughness, tolerances,
                                               [&]() -> const GeneratedWheels& { return wheels; }));
}
