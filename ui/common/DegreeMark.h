#pragma once

#include <QString>

class QLabel;
class QWidget;

// The screen form of an angle leaves three blanks between the degrees and the minutes;
// a label at (x, y) holding a small "o" stands in that gap for the degree sign. Its "o"
// is set large enough to read at the windows' own size and raised to the top of the
// digits, as a degree sign stands.
QLabel* addDegreeMark(QWidget* parent, const char* name, int x, int y, const QString& text);
