#pragma once

#include <QString>

#include "design/HobDesign.h"
#include "print/DocumentName.h"
#include "wording/Words.h"

// The names of the sheets, as their documents carry them and as a saved sheet is offered;
// the main dimensions and the tolerance sheets are named by their headings
// (MainDimensionsSheet.h, ToleranceSheet.h).
inline constexpr wording::Words InputSheetName = wording::words("DocumentNames", "Исходные данные");
inline constexpr wording::Words TypeSheetName = wording::words("DocumentNames", "Тип фрезы");
inline constexpr wording::Words ToothProfileSheetName = wording::words("DocumentNames", "Размеры профиля зубьев");
inline constexpr wording::Words RoughnessSheetName = wording::words("DocumentNames", "Шероховатость поверхностей фрезы");
inline constexpr wording::Words ReportName = wording::words("DocumentNames", "Отчет о расчете фрезы");

// The design as documents and files name it, by what tells one design from the next:
// "Фреза m 2,5 z 40 класс A". The class follows the degree, so the input sheet names it
// before the hob type step has stored it; a part the record does not hold yet is left out.
QString designName(const design::HobDesign& d);

// The document of a sheet or of the report, for the design.
print::DocumentName designDocument(const QString& sheet, const design::HobDesign& d);
print::DocumentName designDocument(wording::Words sheet, const design::HobDesign& d);
