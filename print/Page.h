#pragma once

#include <QPoint>
#include <QRect>
#include <QString>
#include <variant>
#include <vector>

#include "drawings/Drawing.h"

namespace print {

// The font a text was drawn with, as the sheet asked for it.
struct PageFont {
    QString face;
    int points = 0;
    bool bold = false;

    bool operator==(const PageFont&) const = default;
};

struct PageText {
    QPoint at;  // top-left corner of the text's cell, printer pixels
    QString text;
    PageFont font;
};

struct PageDrawing {
    QRect target;  // printer pixels
    drawings::Drawing drawing;
};

// One page as recorded between the begin and the end of a document, in drawing order.
using PageItem = std::variant<PageText, PageDrawing>;
using Page = std::vector<PageItem>;

}  // namespace print
