/*
 * Remembers on each control which catalogue entry it shows, as dynamic properties, so
 * showKeptWords can write the texts again in the current language without a separate register of
 * controls. setWords does this for a single text; setItemWords does it for a list, keeping each
 * item's source as its item data. The remaining functions convert between sources and shown texts,
 * so callers can work with values that do not depend on the language.
 */
#include "window/KeptTexts.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>

#include "window/Controls.h"
#include "wording/Numbers.h"

namespace {

constexpr const char* ContextProperty = "hob.words.context";
constexpr const char* SourceProperty = "hob.words.source";
constexpr const char* ItemContextProperty = "hob.items.context";

// An item of a list in the language's words, a number with its decimal sign.
QString itemWords(const char* context, const char* source) {
    return wording::shownNumber(QCoreApplication::translate(context, source));
}

// The plain QWidget case has to stay last: labels, buttons, edits and group boxes are widgets too
// and would otherwise get a window title instead of their text.
void show(QObject* control, const QString& text) {
    if (auto* label = qobject_cast<QLabel*>(control)) {
        // A label that takes its size from its text grows and shrinks with it.
        if (label->property("hob.sizedToText").toBool()) {
            setLabelText(label, text);
        } else {
            label->setText(text);
        }
    } else if (auto* button = qobject_cast<QAbstractButton*>(control)) {
        button->setText(text);
    } else if (auto* edit = qobject_cast<QLineEdit*>(control)) {
        edit->setText(text);
    } else if (auto* group = qobject_cast<QGroupBox*>(control)) {
        group->setTitle(text);
    } else if (auto* action = qobject_cast<QAction*>(control)) {
        action->setText(text);
    } else if (auto* widget = qobject_cast<QWidget*>(control)) {
        widget->setWindowTitle(text);
    }
}

void showAgain(QObject* control) {
    const QByteArray context = control->property(ContextProperty).toByteArray();
    // A control never given words has no such property and keeps its text.
    if (!context.isEmpty()) {
        const QByteArray source = control->property(SourceProperty).toByteArray();
        show(control, wording::Words{context.constData(), source.constData()}.text());
    }
    if (auto* combo = qobject_cast<QComboBox*>(control)) {
        const QByteArray itemContext = combo->property(ItemContextProperty).toByteArray();
        if (itemContext.isEmpty()) return;
        // The text shown stays the current item's, now in the new words.
        const int current = combo->currentIndex();
        // Decided before the loop, while the shown text can still be compared with the item's old
        // wording.
        const bool showsItem = current >= 0 && combo->currentText() == combo->itemText(current);
        for (int i = 0; i < combo->count(); ++i) {
            // Translating from the stored source, not the shown text, keeps repeated language
            // changes from building on an earlier translation.
            const QByteArray source = combo->itemData(i).toString().toUtf8();
            combo->setItemText(i, itemWords(itemContext.constData(), source.constData()));
        }
        if (showsItem && combo->isEditable()) combo->setEditText(combo->itemText(current));
    }
}

}  // namespace

void setWords(QObject* control, wording::Words words) {
    // QByteArray copies the characters, so the property does not depend on the lifetime of the
    // caller's strings.
    control->setProperty(ContextProperty, QByteArray(words.context));
    control->setProperty(SourceProperty, QByteArray(words.source));
    show(control, words.text());
}

void setItemWords(QComboBox* combo, const char* context, const QStringList& sources) {
    combo->setProperty(ItemContextProperty, QByteArray(context));
    combo->clear();
    for (const QString& source : sources) {
        // Named so that the bytes outlive the pointer passed to itemWords.
        const QByteArray utf8 = source.toUtf8();
        combo->addItem(itemWords(context, utf8.constData()), source);
    }
}

// Looks among the item data first, then among the shown texts, which also serves lists filled
// without sources. Answers -1 when neither matches.
int itemOfSource(const QComboBox* combo, const QString& source) {
    const int item = combo->findData(source);
    return item >= 0 ? item : combo->findText(source);
}

QString currentSource(const QComboBox* combo) {
    // The combos take typed text too: an item's text stands for its source, anything else
    // for itself.
    const int item = combo->findText(combo->currentText(), Qt::MatchExactly);
    // Items added without data give an invalid variant, and the shown text is then returned as it
    // stands.
    const QVariant data = item >= 0 ? combo->itemData(item) : QVariant();
    return data.isValid() ? data.toString() : combo->currentText();
}

// With item -1 nothing is chosen and the field is empty, as itemText gives an empty string for an
// index out of range.
void showItem(QComboBox* combo, int item) {
    combo->setCurrentIndex(item);
    combo->setEditText(combo->itemText(item));
}

void showSource(QComboBox* combo, const QString& source) {
    const int item = itemOfSource(combo, source);
    // Index -1 clears the field, so the text is written afterwards: a source outside the list
    // still shows, with no item chosen.
    combo->setCurrentIndex(item);
    combo->setEditText(item >= 0 ? combo->itemText(item) : source);
}

// Handles the window separately because findChildren leaves out the object it is called on.
void showKeptWords(QWidget& window) {
    showAgain(&window);
    for (QAction* action : window.actions()) showAgain(action);
    for (QObject* child : window.findChildren<QObject*>()) {
        showAgain(child);
        if (auto* widget = qobject_cast<QWidget*>(child)) {
            // Covers actions a widget carries but another object owns. One reached twice just gets
            // the same text again.
            for (QAction* action : widget->actions()) showAgain(action);
        }
    }
}
