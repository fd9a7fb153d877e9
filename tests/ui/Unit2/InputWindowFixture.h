#pragma once

#include <QComboBox>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <functional>
#include <vector>

#include "support/MessageBoxRecorder.h"
#include "support/WindowFixture.h"
#include "ui/Unit2/TForm2.h"

// A warning or error box that came up.
struct ShownBox {
    MessageBoxKind kind;
    QString text;
    bool operator==(const ShownBox&) const = default;
};

inline void PrintTo(const ShownBox& box, std::ostream* os) {
    *os << (box.kind == MessageBoxKind::Warning ? "warning" : "error") << " \""
        << box.text.toStdString() << '"';
}

inline ShownBox warning(const QString& text) {
    return {MessageBoxKind::Warning, text};
}
inline ShownBox error(const QString& text) {
    return {MessageBoxKind::Error, text};
}

// The input window shown over a main menu stand-in.
class InputWindowFixture : public WindowFixture<TForm2> {
  protected:
    InputWindowFixture() { window.showWindow(); }

    QComboBox* combo(const char* name) { return control<QComboBox>(name); }
    QLineEdit* teeth() { return control<QLineEdit>("EdZk"); }
    QString infM() { return control<QLabel>("InfM")->text(); }
    // The text of a field, combo or edit.
    QString text(const char* field) {
        return QByteArray(field) == "EdZk" ? teeth()->text() : combo(field)->currentText();
    }
    // A text put into a field past its key rules, as pasting with the mouse does.
    void paste(const char* field, const QString& text) {
        if (QByteArray(field) == "EdZk") {
            teeth()->setText(text);
        } else {
            combo(field)->setEditText(text);
        }
    }
    // Choosing an item from a combo's list, as the mouse does.
    void choose(const char* name, const QString& item) {
        QComboBox* box = combo(name);
        box->setCurrentIndex(box->findText(item));
    }
    // The boxes that came up while the action ran, in their order.
    std::vector<ShownBox> answerBoxes(const std::function<void()>& action) {
        boxes.clear();
        action();
        std::vector<ShownBox> shown;
        for (const MessageBoxRecorder::Box& box : boxes.boxes())
            shown.push_back({box.kind, box.text});
        return shown;
    }
    std::vector<ShownBox> clickAnswering(const char* button) {
        return answerBoxes([&] { click(button); });
    }

    QWidget* focused() { return window.focusWidget(); }
    // A key as the platform delivers it: pressed in the focused control, released in
    // the control focused by then.
    void key(Qt::Key key, const QString& text = QString()) {
        QTest::sendKeyEvent(QTest::Press, focused(), key, text, Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Release, focused(), key, text, Qt::NoModifier);
    }
    void enter() { key(Qt::Key_Return, QStringLiteral("\r")); }
    // Each character typed as its own key into the focused control, Cyrillic included.
    void type(const QString& characters) {
        for (const QChar c : characters) key(static_cast<Qt::Key>(c.toUpper().unicode()), c);
    }
    void typeInto(const char* field, const QString& characters) {
        control<QWidget>(field)->setFocus();
        type(characters);
    }

    MessageBoxRecorder boxes;
    QSignalSpy confirmed{&window, &TForm2::inputConfirmed};
};
