#include "ui/common/DegreeMark.h"

#include <QLabel>

#include "window/Controls.h"
#include "window/Fonts.h"

namespace {

// The "o" of this height is as wide as the gap of the three blanks allows; set this far
// down in its label, whose top lies 5 pixels above the value's, its top meets the top
// of the value's digits.
constexpr int MarkHeight = 10;
constexpr int MarkDrop = 3;

}  // namespace

QLabel* addDegreeMark(QWidget* parent, const char* name, int x, int y, const QString& text) {
    QLabel* mark = addLabel(parent, name, x, y, text, pixelFont(WindowFace, MarkHeight), Navy);
    mark->setContentsMargins(0, MarkDrop, 0, 0);
    mark->resize(mark->sizeHint());
    return mark;
}
