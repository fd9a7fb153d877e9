#pragma once

#include <QRect>
#include <QString>

#include "drawings/Drawing.h"
#include "print/DocumentName.h"

namespace print {

// One printed sheet as the sheets draw it: positions in printer pixels (1/120 inch)
// from the top-left corner of the printable area, font sizes in points.
class Canvas {
public:
    virtual ~Canvas() = default;

    // Names the next document, before its beginDoc; a document not named carries the
    // program's title.
    virtual void nameDocument(const DocumentName& name) = 0;
    virtual void beginDoc() = 0;
    virtual void setFont(const QString& face, int points, bool bold) = 0;
    // Paints the text's cell white, then the text; (x, y) is the cell's top-left corner.
    virtual void textOut(int x, int y, const QString& text) = 0;
    // Paints `target` white, then the drawing in it as vector paths, scaled from its
    // size; the page beside it is left as it was.
    virtual void paintDrawing(const QRect& target, const drawings::Drawing& drawing) = 0;
    // Sends the single page; an error of the print job throws std::runtime_error.
    virtual void endDoc() = 0;
};

// The print cursor shared by all sheets: row k of a block lies at PrintTop + k * LineStep.
struct PrintCursor {
    int PrintTop = 0;
    int LineStep = 0;
};

// The typefaces the sheets and the windows ask for.
inline const QString HeadingFace = QStringLiteral("MS Sans Serif");
inline const QString ArialFace = QStringLiteral("Arial");
inline const QString RowFace = QStringLiteral("Courier New");
inline const QString GreekFace = QStringLiteral("Symbol");

}  // namespace print
