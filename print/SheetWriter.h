#pragma once

#include <QString>
#include <span>

#include "print/Canvas.h"

namespace print {

// The usual columns of a sheet's rows.
inline constexpr int LabelX = 120;
inline constexpr int ValueX = 700;

// A text on a row's line over the blanks of its label, such as the subscript after a
// Greek letter; drawn between the label and the value.
struct RowMark {
    int x = 0;
    const char* text = nullptr;  // UTF-8; none when null
};

struct SheetRow {
    QString label;
    QString value;
    int valueX = ValueX;
    RowMark mark{};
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
    // The rows on grid lines firstK, firstK + 1, ...: each label at LabelX, its mark, its
    // value.
    void rows(std::span<const SheetRow> rows, int firstK = 0);
    // A text on the line of row k.
    void text(int k, int x, const QString& text);

  private:
    int rowY(int k) const;

    Canvas& canvas_;
    PrintCursor& cursor_;
    int shift_ = 0;
};

}  // namespace print
