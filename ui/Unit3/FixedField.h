#pragma once

#include <QString>

class QComboBox;
class QLineEdit;

// A field that no key can change: every typed character is discarded, and any key
// released in it sets its text back to the default. A combo then changes only when
// an item of its list is chosen with the mouse.
void makeFixed(QComboBox* combo, const QString& defaultText);
void makeFixed(QLineEdit* edit, const QString& defaultText);
