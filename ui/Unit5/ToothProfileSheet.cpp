/*
 * Prints the tooth profile on one page, the normal section above and the axial section below, each
 * as a heading, a drawing and rows of label and value. Both row tables are filled from the design
 * record before the document begins, and printRows then places them by the caller's cursor. The
 * cursor's top and step and the canvas font have to be set before any rows are printed. The Greek
 * letters are drawn on their own at fixed places, which must agree with that row grid.
 */
#include "ui/Unit5/ToothProfileSheet.h"

#include <span>
#include <vector>

#include "numbertext/NumberWriting.h"
#include "window/Controls.h"

namespace {

struct SheetRow {
    int row;  // on the grid of the whole sheet
    const char* label;
    QString value;
};

// Writes in whatever font the canvas holds at the moment, so the caller sets the row font first.
void printRows(print::Canvas& canvas, const print::PrintCursor& cursor,
               std::span<const SheetRow> rows) {
    for (const SheetRow& r : rows) {
        // With the top at 550 and a step of 30, row 4 falls at 670 and row 23 at 1240.
        const int y = cursor.PrintTop + r.row * cursor.LineStep;
        canvas.textOut(120, y, QString::fromUtf8(r.label));
        canvas.textOut(700, y, r.value);
    }
}

}  // namespace

void printToothProfileSheet(print::Canvas& canvas, print::PrintCursor& cursor,
                            const design::HobDesign& d,
                            const drawings::Drawing& normalDrawing,
                            const drawings::Drawing& axialDrawing) {
    const std::vector<SheetRow> normalRows = {
        {0, "1. Шаг зубьев   Pno, мм", qt(numtext::SheetNumberFormat(d.Pn0, 3))},
        {1, "2. Толщина зуба  Sno, мм", qt(numtext::SheetNumberFormat(d.Sn0, 2))},
        {2, "3. Высота головки зуба  hao, мм", qt(numtext::SheetNumberFormat(d.Ha0, 2))},
        {3, "4. Полная высота зуба ho, мм  ", qt(numtext::SheetNumberFormat(d.H0, 2))},
        {4, "5. Радиус закругления головки   ao, мм", qt(numtext::SheetNumberFormat(d.Ra0, 2))},
        {5, "6. Радиус закругления ножки    fo, мм", qt(numtext::SheetNumberFormat(d.Rf0, 2))},
    };
    // The numbering jumps from 5 to 22 to leave room for the second heading at 800 and the drawing
    // at 870; the first axial row then falls at 550 + 22 * 30 = 1210.
    const std::vector<SheetRow> axialRows = {
        {22, "1. Шаг витков фрезы  Pxo, мм", qt(numtext::SheetNumberFormat(d.Px0, 3))},
        {23, "2. Угол профиля зуба (прав)    xRo ",
         qt(numtext::PrintAngleText(d.AlphaR0Deg, d.AlphaR0Min))},
        {24, "3. Угол профиля зуба (лев)    xLo",
         qt(numtext::PrintAngleText(d.AlphaL0Deg, d.AlphaL0Min))},
    };

    canvas.beginDoc();
    canvas.setFont(print::HeadingFace, 12, true);
    canvas.textOut(140, 100, QStringLiteral("Размеры профиля зубьев в нормальном сечении"));
    canvas.paintDrawing(QRect(QPoint(300, 200), normalDrawing.size), normalDrawing);

    // The cursor is the caller's and keeps these values after the sheet is done.
    cursor.PrintTop = 550;
    cursor.LineStep = 30;
    canvas.setFont(print::RowFace, 12, false);
    printRows(canvas, cursor, normalRows);
    // The rho of the two radii, in the blanks before "ao" and "fo".
    canvas.setFont(print::GreekFace, 14, false);
    // Both letters stand 7 units above their rows, 4 at 670 and 5 at 700. A change of the top, the
    // step or the row numbers has to move them too.
    canvas.textOut(489, 663, QStringLiteral("ρ"));
    canvas.textOut(477, 693, QStringLiteral("ρ"));

    canvas.setFont(print::HeadingFace, 12, true);
    canvas.textOut(170, 800, QStringLiteral("Размеры профиля зубьев в осевом сечении"));
    canvas.setFont(print::RowFace, 12, false);
    canvas.paintDrawing(QRect(QPoint(300, 870), axialDrawing.size), axialDrawing);
    // The row font is set once more after the drawing, as the sheet has always done.
    canvas.setFont(print::RowFace, 12, false);
    printRows(canvas, cursor, axialRows);
    // The alpha of the two flank angles, in the blanks before "xRo" and "xLo".
    canvas.setFont(print::GreekFace, 14, false);
    // Again 7 units above the rows, here 23 at 1240 and 24 at 1270.
    canvas.textOut(477, 1233, QStringLiteral("α"));
    canvas.textOut(465, 1263, QStringLiteral("α"));
    canvas.endDoc();
}
