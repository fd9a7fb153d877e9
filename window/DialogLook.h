#pragma once

#include <QLocale>

class QDialog;
class QFileDialog;

// The dialogs the program opens over its windows, in the windows' face and look rather than
// in the desktop's: the interface's language is the windows' in them.
// The locale of the interface's language: Russian, or British English for English.
QLocale interfaceLocale();

// The face of the windows, plain buttons with no icons (as the windows' own), the focus mark
// from the first showing, Russian, and wide enough that the title bar holds the title.
void giveProgramLook(QDialog& dialog);

// The same for the file dialog, Qt's own and not the desktop's so that it takes the look:
// its dates and sizes in Russian and its columns as wide as their texts.
void giveProgramLook(QFileDialog& dialog);
