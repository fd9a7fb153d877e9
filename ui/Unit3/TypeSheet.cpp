/*
 * Prints the hob type sheet on one page: an optional block of input data, a heading and seven
 * numbered rows. The block decides where the rest starts, and the shared print cursor then carries
 * the top and line step from which each row's height is worked out. Besides printing, the function
 * updates the type name in the design record.
 */
#include "ui/Unit3/TypeSheet.h"

#include <array>

#include "window/Controls.h"
#include "ui/common/InputBlock.h"

namespace {

const std::array<const char*, 3> TypeNames = {"Цельная прецизионная (1)", "Цельная (2)",
                                              "Сборная (3)"};

constexpr int LabelX = 120;
constexpr int ValueX = 600;
// A one-letter class carries a leading blank; it is moved left by the width of one.
int classValueX(const design::HobDesign& design) {
    // Only degree 7 uses the common value column at 600; any other degree starts 11 units further
    // left.
    return design.Degree == 7 ? 600 : 589;
}

}  // namespace

void printTypeSheet(print::Canvas& canvas, print::PrintCursor& cursor, design::HobDesign& design,
                    const TypeSheetChoices& choices) {
    canvas.beginDoc();
    int start = 100;
    if (choices.withInputData) {
        printInputBlock(canvas, cursor, design, 230);
        start = 450;
    }
    cursor.LineStep = 30;
    cursor.PrintTop = start;
    canvas.setFont(print::HeadingFace, 12, true);
    canvas.textOut(280, cursor.PrintTop, QStringLiteral("                 Расчет"));

    canvas.setFont(print::RowFace, 12, false);
    const auto row = [&](int k, const QString& label, int valueX, const QString& value) {
        // Row 3 lands at 100 + 3 * 30 + 10 = 200 without the input block and at 450 + 90 + 10 =
        // 550 with it.
        const int y = cursor.PrintTop + k * cursor.LineStep + 10;
        canvas.textOut(LabelX, y, label);
        canvas.textOut(valueX, y, value);
    };
    row(3, QStringLiteral("1. Класс  точности "), classValueX(design), qt(design.HobClass));
    // Outside 1 to 3 there is no name to index, so the name already in the record is printed.
    // Inside the range the record itself is changed, which is why design is not const here.
    if (choices.checkedType >= 1 && choices.checkedType <= 3) {
        design.HobTypeName = TypeNames[choices.checkedType - 1];
    }
    row(4, QStringLiteral("2. Тип фрезы "), ValueX, qt(design.HobTypeName));
    row(5, QStringLiteral("3. Передний угол "), ValueX, QStringLiteral("0°"));
    row(6, QStringLiteral("4. Задний угол при вершине фрезы "), ValueX,
        choices.reliefAngle + QStringLiteral("°"));
    row(7, QStringLiteral("5. Направление фрезы "), ValueX, choices.hand);
    row(8, QStringLiteral("6. Профиль фрезы "), ValueX, choices.profile);
    row(9, QStringLiteral("7. Материал фрезы "), ValueX, QStringLiteral("Р6М5"));
    canvas.endDoc();
}
