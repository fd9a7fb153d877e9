/*
 * Prints one page with the roughness of six hob surfaces and, below it, a table of cutting data in
 * two columns. The roughness rows name the member to read, while the cutting rows carry finished
 * texts. Both blocks count their lines from the one cursor top set here, so moving it shifts the
 * rows but not the headings, whose places are fixed.
 */
#include "ui/Unit7/RoughnessSheet.h"

#include <array>

#include "window/Controls.h"

namespace {

constexpr int LabelX = 120;
constexpr int ValueX = 700;
constexpr int ColumnBarX = 800;

struct RoughnessRow {
    const char* label;
    // A pointer to the member, not its text, so one static table serves every call and the value
    // is read from the record passed in.
    const std::string design::RoughnessAndCutting::*value;
};

// A cutting-data row: the two values sit at their own x in each column.
struct CuttingRow {
    const char* label;
    QString left;
    int leftX;
    QString right;
    int rightX;
};

}  // namespace

void printRoughnessSheet(print::Canvas& canvas, print::PrintCursor& cursor,
                         const design::RoughnessAndCutting& values) {
    using R = design::RoughnessAndCutting;
    static const std::array<RoughnessRow, 6> roughnessRows = {{
        {"1. Посадочное отверстие Ra", &R::RaBore},
        {"2. Передняя поверхность  Rz", &R::RzFace},
        {"3. Задняя боковая поверхность зуба  Rz", &R::RzFlank},
        {"4. Задняя поверхность по вершинам зуба  Rz", &R::RzTip},
        {"5. Цилиндрическая поверхность буртика  Rz", &R::RzCollar},
        {"6. Торец буртика  Ra", &R::RaCollarEnd},
    }};
    // Built anew on each call, since it holds texts of the current values. The first row is the
    // column heads: its two figures are fixed and are the roughness grades that the feeds and
    // speeds below belong to.
    const std::array<CuttingRow, 3> cuttingRows = {{
        {"1. Шероховатость обработ. поверхности Ra, мкм", QStringLiteral("12,5"), 706,
         QStringLiteral("6,3"), 825},
        {"2. Подача мм/об", qt(values.FeedRa125), 700, qt(values.FeedRa63), 815},
        {"3. Скорость резания м/мин", qt(values.SpeedRa125), 702, qt(values.SpeedRa63), 818},
    }};

    canvas.beginDoc();
    canvas.setFont(print::HeadingFace, 12, true);
    canvas.textOut(170, 100, QStringLiteral("Шероховатость поверхностей фрезы (мкм)"));

    cursor.PrintTop = 200;
    cursor.LineStep = 30;
    canvas.setFont(print::RowFace, 12, false);
    for (std::size_t i = 0; i < roughnessRows.size(); ++i) {
        const int y = cursor.PrintTop + static_cast<int>(i) * cursor.LineStep;
        canvas.textOut(LabelX, y, QString::fromUtf8(roughnessRows[i].label));
        canvas.textOut(ValueX, y, qt(values.*roughnessRows[i].value));
    }

    canvas.setFont(print::HeadingFace, 12, true);
    canvas.textOut(230, 550, QStringLiteral("Рекомендуемые режимы резанья"));
    canvas.setFont(print::RowFace, 12, false);
    for (std::size_t j = 0; j < cuttingRows.size(); ++j) {
        const CuttingRow& row = cuttingRows[j];
        // The block starts 15 lines below the cursor top: 200 + 15 * 30 = 650, then 680 and 710,
        // clear of the heading at 550.
        const int y = cursor.PrintTop + (15 + static_cast<int>(j)) * cursor.LineStep;
        canvas.textOut(LabelX, y, QString::fromUtf8(row.label));
        canvas.textOut(row.leftX, y, row.left);
        canvas.textOut(ColumnBarX, y, QStringLiteral("|"));
        canvas.textOut(row.rightX, y, row.right);
    }
    canvas.endDoc();
}
