/*
 * Prints a bold heading and then numbered caption and value pairs in two fixed columns, taking the
 * row positions from the cursor it has just set.
 */
#include "ui/common/InputBlock.h"

#include <array>

#include "numbertext/NumberWriting.h"
#include "window/Controls.h"

void printInputBlock(print::Canvas& canvas, print::PrintCursor& cursor,
                     const design::HobDesign& design, int headingX) {
    canvas.setFont(print::HeadingFace, 12, true);
    canvas.textOut(headingX, 100, QStringLiteral("             Исходные данные"));

    canvas.setFont(print::RowFace, 12, false);
    // The caller's cursor keeps both values after the return, and PrintTop is not moved past the
    // rows.
    cursor.PrintTop = 200;
    cursor.LineStep = 30;
    const std::array<std::pair<QString, QString>, 5> rows = {{
        {QStringLiteral("1. Степень точности "), QString::number(design.Degree)},
        {QStringLiteral("2. Модуль нарезаемого колеса  m, мм"),
         qt(numtext::GeneralFormat(design.Module))},
        {QStringLiteral("3. Число зубьев  Z"), QString::number(design.Zk)},
        {QStringLiteral("4. Материал колеса "), qt(design.WheelMaterial)},
        {QStringLiteral("5. Коэффициент высоты "), qt(numtext::GeneralFormat(design.HeightFactor))},
    }};
    for (std::size_t k = 0; k < rows.size(); ++k) {
        // The last row, k = 4, lands at 200 + 4 * 30 = 320.
        const int y = cursor.PrintTop + static_cast<int>(k) * cursor.LineStep;
        canvas.textOut(120, y, rows[k].first);
        canvas.textOut(700, y, rows[k].second);
    }
}
