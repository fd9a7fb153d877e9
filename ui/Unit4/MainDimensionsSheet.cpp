/*
 * Prints the main dimensions of the hob on one page: heading, drawing, then a table of twelve
 * labelled values. The values are turned into text before the document begins, and each row's
 * height follows from its index. The symbol of the lead angle row is put together from separate
 * pieces of text, so its coordinates depend on that row's place in the table.
 */
#include "ui/Unit4/MainDimensionsSheet.h"

#include <array>

#include "numbertext/NumberWriting.h"
#include "window/Controls.h"

namespace {

constexpr int LabelX = 120;
constexpr int ValueX = 700;

struct SheetRow {
    const char* label;
    QString value;
};

}  // namespace

void printMainDimensionsSheet(print::Canvas& canvas, print::PrintCursor& cursor,
                              const design::HobDesign& d, const drawings::Drawing& drawing) {
    const std::array<SheetRow, 12> rows = {{
        {"1. Число стружечных канавок   Zo", QString::number(d.Z0)},
        {"2. Наружный диаметр фрезы  Dao, мм", qt(numtext::SheetNumberFormat(d.Da0, 2))},
        {"3. Величина затылования  К ", qt(numtext::GeneralFormat(d.K))},
        {"4. Средний расчетный диаметр  Dmo, мм  ", qt(numtext::SheetNumberFormat(d.Dm0, 2))},
        {"5. Угол подъема витков фрезы", qt(numtext::PrintAngleText(d.GammaM0Deg, d.GammaM0Min))},
        {"6. Шаг стружечных канавок  Pzo, мм", qt(numtext::GeneralFormat(d.Pz0))},
        {"7. Рабочая длина фрезы Lр, мм", QString::number(d.Lr)},
        {"8. Длина буртиков Lб, мм", QString::number(d.Lb)},
        {"9. Общая длина фрезы L, мм", QString::number(d.L)},
        {"10.Диаметр посадочного отверстия do, мм ", QString::number(d.D0)},
        {"11.Диаметр буртиков d1, мм", QString::number(d.D1)},
        {"12.Глубина стружечной канавки Нк, мм ", qt(numtext::SheetNumberFormat(d.Hk, 2))},
    }};
    // Zero-based index of the fifth row. It must follow that row if the table is reordered, and so
    // must the fixed height of the gamma below.
    constexpr std::size_t LeadAngleRow = 4;

    canvas.beginDoc();
    canvas.setFont(print::HeadingFace, 12, true);
    canvas.textOut(200, 100, QStringLiteral("Основные расчетные размеры фрезы"));
    // The drawing starts at 200 and the rows at 600, so a drawing taller than 400 would run into
    // the table.
    canvas.paintDrawing(QRect(QPoint(130, 200), drawing.size), drawing);

    cursor.PrintTop = 600;
    cursor.LineStep = 30;
    // The gamma of the lead angle row's symbol, before the row itself.
    canvas.setFont(print::GreekFace, 18, false);
    // Row 4 is at 600 + 4 * 30 = 720; the larger gamma is placed 15 higher and just left of the
    // "mo" drawn at x = 500.
    canvas.textOut(485, 705, QStringLiteral("γ"));

    // The row font is set again after the gamma, otherwise the rows would be drawn in the Greek
    // face at size 18.
    canvas.setFont(print::RowFace, 12, false);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const int y = cursor.PrintTop + static_cast<int>(i) * cursor.LineStep;
        canvas.textOut(LabelX, y, QString::fromUtf8(rows[i].label));
        if (i == LeadAngleRow) canvas.textOut(500, y, QStringLiteral("mo"));
        canvas.textOut(ValueX, y, rows[i].value);
    }
    canvas.endDoc();
}
