#pragma once

#include <QStringList>
#include <initializer_list>

#include "wording/Words.h"

class QComboBox;
class QObject;
class QWidget;

// Texts of the catalogue set on controls and kept with them, so that a change of language
// shows every one of them again in the new language.

// Sets the text of a label, a button, an edit field, a group box or an action, or the
// caption of a window,
// in the language of the run, and keeps its words. A label placed at its size follows its text.
void setWords(QObject* control, wording::Words words);

// The items of a list combo, each shown in the language of the run while its item data
// keeps the Russian source text, the text the calculations read.
void setItemWords(QComboBox* combo, const char* context, const QStringList& sources);
// The item whose Russian source text (or, for a list without words, whose text) is `source`;
// -1 for none.
int itemOfSource(const QComboBox* combo, const QString& source);
// The Russian source text of the current item (the combo's text where it has no items).
QString currentSource(const QComboBox* combo);
// Makes `item` current and shows its text, also over text typed into the field.
void showItem(QComboBox* combo, int item);
// Shows the item of `source` as showItem does; where no item has it, `source` as typed text.
void showSource(QComboBox* combo, const QString& source);

// Shows the kept words of the window, its controls and its actions again in the language of
// the run.
void showKeptWords(QWidget& window);
