#pragma once

#include <QString>

class QComboBox;
class QLineEdit;

// A field that no key can change: every typed character is discarded, and any key
// released in it sets its text back to the default, the combo's item `defaultItem` or the
// edit's text as made (in the language in force). A combo then changes only when an item
// of its list is chosen with the mouse.
void makeFixed(QComboBox* combo, int defaultItem);
void makeFixed(QLineEdit* edit);
