#pragma once

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>
#include <QStringList>
#include <functional>
#include <string>

#include "print/QtText.h"
#include "wording/Words.h"

class QAction;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

// Controls placed at the client coordinates of a window's layout, each carrying its
// layout name as objectName.

// A label at (x, y) sized to its text.
QLabel* addLabel(QWidget* parent, const char* name, int x, int y, const QString& text,
                 const QFont& font, const QColor& colour = Qt::black);
// A label in a fixed box with its text centred.
QLabel* addCentredLabel(QWidget* parent, const char* name, const QRect& box, const QString& text,
                        const QFont& font, const QColor& colour = Qt::black);
// The same with a text of the catalogue, shown again when the language changes.
QLabel* addLabel(QWidget* parent, const char* name, int x, int y, wording::Words words,
                 const QFont& font, const QColor& colour = Qt::black);
QLabel* addCentredLabel(QWidget* parent, const char* name, const QRect& box,
                        wording::Words words, const QFont& font,
                        const QColor& colour = Qt::black);
// Sets a label's text and sizes it to the text, as an auto-sized label does.
void setLabelText(QLabel* label, const QString& text);

QPushButton* addButton(QWidget* parent, const char* name, const QRect& box, const QString& text,
                       const QFont& font);
QPushButton* addButton(QWidget* parent, const char* name, const QRect& box, wording::Words words,
                       const QFont& font);
// A drop-down combo with a text field.
QComboBox* addCombo(QWidget* parent, const char* name, const QRect& box, const QStringList& items,
                    const QString& text, const QFont& font);
QLineEdit* addEdit(QWidget* parent, const char* name, const QRect& box, const QString& text,
                   const QFont& font);
// A sunken frame.
QFrame* addBevel(QWidget* parent, const char* name, const QRect& box);

// An entry of the window's context menu (a right click anywhere in the window) that runs
// `handler` as an event handler. The menu is the window's actions, so entries added by
// different parts of a window stand side by side, in the order they were added.
QAction* addContextEntry(QWidget& window, const char* name, const QString& text,
                         std::function<void()> handler);
QAction* addContextEntry(QWidget& window, const char* name, wording::Words words,
                         std::function<void()> handler);
