#include "ui/common/FieldKeys.h"

#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <optional>

#include "window/Handlers.h"
#include "design/InputRules.h"

namespace {

// Focus keys and Escape belong to the dialog; they are no characters of the field.
bool isDialogKey(const QKeyEvent& key) {
    return key.key() == Qt::Key_Tab || key.key() == Qt::Key_Backtab || key.key() == Qt::Key_Escape;
}

// The character a key types, if any. Enter and Backspace are named by their codes
// whatever text the platform gives them.
std::optional<char32_t> typedCharacter(const QKeyEvent& key) {
    if (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter) return design::EnterKey;
    if (key.key() == Qt::Key_Backspace) return design::BackspaceKey;
    const QList<uint> text = key.text().toUcs4();
    if (text.isEmpty()) return std::nullopt;
    return static_cast<char32_t>(text.front());
}

class FieldKeyFilter : public QObject {
  public:
    FieldKeyFilter(QObject* field, FieldKeyHandlers handlers)
        : QObject(field), handlers_(std::move(handlers)) {}

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::KeyPress) return keyPress(static_cast<QKeyEvent&>(*event));
        if (event->type() == QEvent::KeyRelease) handlers_.keyUp();
        return false;
    }

  private:
    // True when the key goes no further.
    bool keyPress(const QKeyEvent& key) {
        if (isDialogKey(key)) return false;
        if (handlers_.keyDown(key)) return true;
        const std::optional<char32_t> character = typedCharacter(key);
        if (!character) return false;
        bool passes = false;
        runHandler([&] { passes = handlers_.keyPress(*character); });
        return !passes;
    }

    FieldKeyHandlers handlers_;
};

}  // namespace

// A key sent to a combo reaches its text field directly, past any filter of the text
// field, so each key meets the handlers once.
void watchFieldKeys(QWidget* field, const FieldKeyHandlers& handlers) {
    field->installEventFilter(new FieldKeyFilter(field, handlers));
    if (auto* combo = qobject_cast<QComboBox*>(field); combo != nullptr && combo->lineEdit()) {
        combo->lineEdit()->installEventFilter(new FieldKeyFilter(combo->lineEdit(), handlers));
    }
}
