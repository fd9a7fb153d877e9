#include "sheets/TypeSheet.h"

#include <array>

#include "print/InputBlock.h"
#include "print/QtText.h"
#include "sheets/InputRows.h"

namespace {

const std::array<const char*, 3> TypeNames = {"Цельная прецизионная (1)", "Цельная (2)",
                                              "Сборная (3)"};

// The type block's values stand left of the usual column.
constexpr int TypeValueX = 600;
// A one-letter class carries a leading blank; it is moved left by the width of one.
int classValueX(const design::HobDesign& design) {
    return design.Degree == 7 ? TypeValueX : 589;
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
    sheet.heading(280, cursor.PrintTop, QStringLiteral("                 Расчет"));

    if (design::hobtype::IsChosen(choices.checkedType)) {
        design.HobTypeName = TypeNames[choices.checkedType - design::hobtype::Precision];
    }
    const std::array<print::SheetRow, 7> rows = {{
        {QStringLiteral("1. Класс  точности "), qt(design.HobClass), classValueX(design)},
        {QStringLiteral("2. Тип фрезы "), qt(design.HobTypeName), TypeValueX},
        {QStringLiteral("3. Передний угол "), QStringLiteral("0°"), TypeValueX},
        {QStringLiteral("4. Задний угол при вершине фрезы "),
         choices.reliefAngle + QStringLiteral("°"), TypeValueX},
        {QStringLiteral("5. Направление фрезы "), choices.hand, TypeValueX},
        {QStringLiteral("6. Профиль фрезы "), choices.profile, TypeValueX},
        {QStringLiteral("7. Материал фрезы "), QStringLiteral("Р6М5"), TypeValueX},
    }};
    sheet.rowFont();
    sheet.rows(rows, FirstTypeRow);
    canvas.endDoc();
}
