/*
 * Places headings and rows of text on a canvas, where placeRows sets the grid that rows and text
 * draw on; neither sets a font, so rowFont has to be called again after a heading.
 */
#include "print/SheetWriter.h"

namespace print {

void SheetWriter::heading(int x, int y, const QString& text) {
    canvas_.setFont(HeadingFace, 12, true);
    canvas_.textOut(x, y, text);
}

void SheetWriter::placeRows(int top, int shift) {
    cursor_.PrintTop = top;
    cursor_.LineStep = 30;
    shift_ = shift;
}

void SheetWriter::rowFont() {
    canvas_.setFont(RowFace, 12, false);
}

// With top 100 and shift 5, row 2 lies at 100 + 2 * 30 + 5 = 165.
int SheetWriter::rowY(int k) const {
    return cursor_.PrintTop + k * cursor_.LineStep + shift_;
}

void SheetWriter::rows(std::span<const SheetRow> rows, int firstK) {
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const int k = firstK + static_cast<int>(i);
        text(k, LabelX, rows[i].label);
        if (rows[i].mark.text != nullptr) {
            text(k, rows[i].mark.x, QString::fromUtf8(rows[i].mark.text));
        }
        text(k, rows[i].valueX, rows[i].value);
    }
}

void SheetWriter::text(int k, int x, const QString& text) {
    canvas_.textOut(x, rowY(k), text);
}

}  // namespace print
