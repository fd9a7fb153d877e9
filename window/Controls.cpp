/*
 * Builds a window's controls at fixed boxes and returns raw pointers to objects that their Qt
 * parent owns. Each overload taking wording::Words builds its control with an empty text through
 * the QString overload, then lets setWords remember the catalogue entry and show its translation.
 * KeptTexts.cpp calls back into setLabelText when a label sized to its text gets new words, so the
 * two files rely on each other.
 */
#include "window/Controls.h"

#include <QAction>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <utility>

#include "window/Handlers.h"
#include "window/KeptTexts.h"

namespace {

// Changes a copy of the widget's palette and sets it back, so its other roles stay as they were.
// QLabel draws its text with WindowText.
void setColour(QWidget* widget, const QColor& colour) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    palette.setColor(QPalette::Text, colour);
    widget->setPalette(palette);
}

// No text of the program needs markup, and a text built from the user's input must show
// as typed: a label never guesses rich text from its content.
QLabel* plainLabel(QLabel* label) {
    label->setTextFormat(Qt::PlainText);
    return label;
}

// Returns the control in its own type, so a caller can create, place and keep it in one
// expression.
template <typename Control>
Control* place(Control* control, const char* name, const QRect& box, const QFont& font) {
    control->setObjectName(QString::fromLatin1(name));
    control->setFont(font);
    control->setGeometry(box);
    return control;
}

}  // namespace

QLabel* addLabel(QWidget* parent, const char* name, int x, int y, const QString& text,
                 const QFont& font, const QColor& colour) {
    // The 1 by 1 box only fixes the corner: setLabelText gives the real size from sizeHint, which
    // needs the font set beforehand.
    auto* label = place(plainLabel(new QLabel(parent)), name, QRect(x, y, 1, 1), font);
    setColour(label, colour);
    // KeptTexts.cpp looks this property up by the same literal name; without it, new words would
    // leave the label at its old size.
    label->setProperty("hob.sizedToText", true);
    setLabelText(label, text);
    return label;
}

QLabel* addLabel(QWidget* parent, const char* name, int x, int y, wording::Words words,
                 const QFont& font, const QColor& colour) {
    QLabel* label = addLabel(parent, name, x, y, QString(), font, colour);
    setWords(label, words);
    return label;
}

QLabel* addCentredLabel(QWidget* parent, const char* name, const QRect& box,
                        wording::Words words, const QFont& font, const QColor& colour) {
    QLabel* label = addCentredLabel(parent, name, box, QString(), font, colour);
    setWords(label, words);
    return label;
}

QLabel* addCentredLabel(QWidget* parent, const char* name, const QRect& box, const QString& text,
                        const QFont& font, const QColor& colour) {
    auto* label = place(plainLabel(new QLabel(text, parent)), name, box, font);
    // Centred across the box only: the text starts at its top edge.
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    setColour(label, colour);
    return label;
}

void setLabelText(QLabel* label, const QString& text) {
    label->setText(text);
    label->resize(label->sizeHint());
}

QPushButton* addButton(QWidget* parent, const char* name, const QRect& box, const QString& text,
                       const QFont& font) {
    auto* button = place(new QPushButton(text, parent), name, box, font);
    // In a QDialog push buttons are auto-default, and Enter could press one that does not have the
    // focus.
    button->setAutoDefault(false);
    return button;
}

QPushButton* addButton(QWidget* parent, const char* name, const QRect& box, wording::Words words,
                       const QFont& font) {
    QPushButton* button = addButton(parent, name, box, QString(), font);
    setWords(button, words);
    return button;
}

QComboBox* addCombo(QWidget* parent, const char* name, const QRect& box, const QStringList& items,
                    const QString& text, const QFont& font) {
    auto* combo = place(new QComboBox(parent), name, box, font);
    combo->setEditable(true);
    // Otherwise Enter in the text field would add the typed text to the list.
    combo->setInsertPolicy(QComboBox::NoInsert);
    combo->addItems(items);
    // Set after the items, since the first item added to an empty combo becomes current and fills
    // the field. The text need not be one of the items.
    combo->setEditText(text);
    return combo;
}

QLineEdit* addEdit(QWidget* parent, const char* name, const QRect& box, const QString& text,
                   const QFont& font) {
    return place(new QLineEdit(text, parent), name, box, font);
}

QFrame* addBevel(QWidget* parent, const char* name, const QRect& box) {
    auto* frame = new QFrame(parent);
    frame->setObjectName(QString::fromLatin1(name));
    frame->setFrameShape(QFrame::Panel);
    frame->setFrameShadow(QFrame::Sunken);
    frame->setGeometry(box);
    // Puts the frame beneath its siblings, so it does not cover controls created before it.
    frame->lower();
    return frame;
}

QAction* addContextEntry(QWidget& window, const char* name, const QString& text,
                         std::function<void()> handler) {
    auto* action = new QAction(text, &window);
    action->setObjectName(QString::fromLatin1(name));
    window.addAction(action);
    window.setContextMenuPolicy(Qt::ActionsContextMenu);
    // The window is also the connection's context, so the handler is no longer called once the
    // window is destroyed.
    connectHandler(action, &QAction::triggered, &window, std::move(handler));
    return action;
}

QAction* addContextEntry(QWidget& window, const char* name, wording::Words words,
                         std::function<void()> handler) {
    QAction* action = addContextEntry(window, name, QString(), std::move(handler));
    setWords(action, words);
    return action;
}
