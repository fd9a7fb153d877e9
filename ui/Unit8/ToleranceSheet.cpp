#include "ui/Unit8/ToleranceSheet.h"

namespace {

constexpr int LabelX = 90;
constexpr int ValueX = 860;

// Every row ends in a blank; from row 10 on there is none after the number's point.
constexpr std::array<const char*, 17> RowTexts = {
    "1. Диаметр посадочного отверстия ",
    "2. Радиальное биение буртиков ",
    "3. Торцовое биение буртиков ",
    "4. Радиальное биение по вершинам зубьев ",
    "5. Профиль передней поверхности ",
    "6. Разность соседних окружных шагов ",
    "7. Накопленная погрешность окружного шага стружечных канавок ",
    "8. Направление стружечных канавок ",
    "9. Профиль зуба ",
    "10.Толщина зуба ",
    "11.Осевой шаг фрезы ",
    "12.Накопленное отклонение шага на длине любых трех шагов ",
    "13.Винтовая линия фрезы от зуба к зубу ",
    "14.Винтовая линия фрезы на одном обороте ",
    "15.Винтовая линия фрезы на трех оборотах ",
    "16.Погрешность зацепления от зуба к зубу ",
    "17.Погрешность зацепления ",
};

}  // namespace

void printToleranceSheet(print::Canvas& canvas, print::PrintCursor& cursor,
                         const std::array<QString, 17>& listed) {
    canvas.beginDoc();
    canvas.setFont(print::HeadingFace, 12, true);
    canvas.textOut(150, 100, QStringLiteral("Допуски и предельные отклонения параметров фрезы "));
    canvas.textOut(150, 150, QStringLiteral("                    по ГОСТ 9324-80    (мкм)"));

    canvas.setFont(print::RowFace, 12, false);
    cursor.PrintTop = 200;
    cursor.LineStep = 30;
    for (std::size_t i = 0; i < RowTexts.size(); ++i) {
        const int y = cursor.PrintTop + static_cast<int>(i) * cursor.LineStep;
        canvas.textOut(LabelX, y, QString::fromUtf8(RowTexts[i]));
        canvas.textOut(ValueX, y, listed[i]);
    }
    canvas.endDoc();
}
