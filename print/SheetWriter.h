#pragma once

#include <QString>
#include <span>

#include "print/Canvas.h"

namespace print {

// The usual columns of a sheet's rows.
inline constexpr int LabelX = 120;
inline constexpr int ValueX = 700;

// A text on a row's line besides its label and value, drawn between the two.
struct RowMark {
    int x = 0;
    QString text;
};

struct SheetRow {
    QString label;
    QString value;
    int valueX = ValueX;
    RowMark mark{};  // none when its text is empty
};

// Writes a sheet's headings and rows. Rows are placed by the print cursor: row k of a
// block lies at PrintTop + k * LineStep.
class SheetWriter {
  public:
    SheetWriter(Canvas& canvas, PrintCursor& cursor) : canvas_(canvas), cursor_(cursor) {}

    // A heading in the heading font.
    void heading(int x, int y, const QString& text);
    // The print cursor for a block from `top`, every row `shift` pixels below its grid
    // line; LineStep is 30 on every sheet.
    void placeRows(int top, int shift = 0);
    void rowFont();
    int rowY(int k) const;
    // Row k: the label at LabelX, the value at valueX.
    void row(int k, const QString& label, const QString& value, int valueX = ValueX);
    // The rows on grid lines firstK, firstK + 1, ...
    void rows(std::span<const SheetRow> rows, int firstK = 0);
    // A text on the line of row k.
    void text(int k, int x, const QString& text);

    Canvas& canvas() { return canvas_; }
    const PrintCursor& cursor() const { return cursor_; }

  private:
    Canvas& canvas_;
    PrintCursor& cursor_;
    int shift_ = 0;
};

}  // namespace print
