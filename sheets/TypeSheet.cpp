#include "sheets/TypeSheet.h"

#include <QCoreApplication>
#include <array>

#include "design/Listed.h"

#include "print/InputBlock.h"
#include "print/QtText.h"
#include "sheets/InputRows.h"
#include "wording/Numbers.h"

namespace {

// The record keeps the Russian name, as the design file does; the sheet prints its words.
const std::array<const char*, 3> TypeNames = {design::listed("DesignValues", "Цельная прецизионная (1)"),
                                              design::listed("DesignValues", "Цельная (2)"),
                                              design::listed("DesignValues", "Сборная (3)")};

// The type block's values stand left of the usual column.
constexpr int TypeValueX = 600;
// A one-letter class carries a leading blank; it is moved left by the width of one.
constexpr int BlankWidth = 11;
int classValueX(const design::HobDesign& design) {
    return design.Degree == 7 ? TypeValueX : TypeValueX - BlankWidth;
}

// The type block lies three lines below its heading, each row 10 pixels below its line.
constexpr int FirstTypeRow = 3;
constexpr int TypeRowShift = 10;

}  // namespace

void printTypeSheet(print::Canvas& canvas, print::PrintCursor& cursor, design::HobDesign& design,
                    const TypeSheetChoices& choices) {
    print::SheetWriter sheet(canvas, cursor);
    canvas.beginDoc();
    int start = 100;
    if (choices.withInputData) {
        print::printInputBlock(sheet, sheetRows(InputRows, design), 230);
        start = 450;
    }
    sheet.placeRows(start, TypeRowShift);
    sheet.heading(280, cursor.PrintTop, QCoreApplication::translate("TypeSheet", "                 Расчет"));

    if (design::hobtype::IsChosen(choices.checkedType)) {
        design.HobTypeName = TypeNames[choices.checkedType - design::hobtype::Precision];
    }
    const std::array<print::SheetRow, 7> rows = {{
        {QCoreApplication::translate("TypeSheet", "1. Класс  точности "), qt(design.HobClass), classValueX(design)},
        {QCoreApplication::translate("TypeSheet", "2. Тип фрезы "), wording::shownValue(design.HobTypeName), TypeValueX},
        {QCoreApplication::translate("TypeSheet", "3. Передний угол "), QStringLiteral("0°"), TypeValueX},
        {QCoreApplication::translate("TypeSheet", "4. Задний угол при вершине фрезы "),
         choices.reliefAngle + QStringLiteral("°"), TypeValueX},
        {QCoreApplication::translate("TypeSheet", "5. Направление фрезы "), wording::shownValue(choices.hand.toStdString()), TypeValueX},
        {QCoreApplication::translate("TypeSheet", "6. Профиль фрезы "), wording::shownValue(choices.profile.toStdString()), TypeValueX},
        {QCoreApplication::translate("TypeSheet", "7. Материал фрезы "), wording::shownValue("Р6М5"), TypeValueX},
    }};
    sheet.rowFont();
    sheet.rows(rows, FirstTypeRow);
    canvas.endDoc();
}
