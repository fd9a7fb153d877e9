#include "ui/common/FieldKeys.h"

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QDropEvent>
#include <QEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <algorithm>
#include <optional>

#include "design/InputRules.h"
#include "window/Handlers.h"
#include "window/Refusals.h"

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

// The text field a watched object edits: the field itself or a combo's text field.
QLineEdit* textFieldOf(QObject* watched) {
    if (auto* edit = qobject_cast<QLineEdit*>(watched)) return edit;
    if (auto* combo = qobject_cast<QComboBox*>(watched)) return combo->lineEdit();
    return nullptr;
}

// A control character of a pasted or dropped text is no key the user typed.
bool isTypedText(char32_t character) {
    return character >= 0x20 && character != 0x7F;
}

// An entry of a field's standard context menu by its caption, as the field writes it
// (translated, before the tab and the shortcut).
QAction* standardEntry(const QMenu& menu, const QString& caption) {
    for (QAction* action : menu.actions()) {
        if (action->text().section(u'\t', 0, 0) == caption) return action;
    }
    return nullptr;
}

class FieldKeyFilter : public QObject {
  public:
    FieldKeyFilter(QObject* field, FieldKeyHandlers handlers)
        : QObject(field), handlers_(std::move(handlers)) {}

  protected:
    // Every way a text gets into the field passes the field's rule: the keys, the
    // keyboard's and the context menu's paste, the X selection's middle click, a drop
    // and an input method's text.
    bool eventFilter(QObject* watched, QEvent* event) override {
        QLineEdit* edit = textFieldOf(watched);
        switch (event->type()) {
            case QEvent::KeyPress:
                return keyPress(edit, static_cast<QKeyEvent&>(*event));
            case QEvent::KeyRelease:
                handlers_.keyUp();
                return false;
            case QEvent::ContextMenu:
                return edit == watched &&
                       contextMenu(*edit, static_cast<QContextMenuEvent&>(*event));
            case QEvent::Drop:
                return edit == watched && drop(*edit, static_cast<QDropEvent&>(*event));
            case QEvent::MouseButtonRelease:
                return edit == watched && selectionPaste(*edit, static_cast<QMouseEvent&>(*event));
            case QEvent::InputMethod:
                return edit != nullptr &&
                       inputMethod(*edit, static_cast<QInputMethodEvent&>(*event));
            default:
                return false;
        }
    }

  private:
    // True when the key goes no further.
    bool keyPress(QLineEdit* edit, const QKeyEvent& key) {
        if (isDialogKey(key)) return false;
        if (handlers_.keyDown(key)) return true;
        if (edit != nullptr && key.matches(QKeySequence::Paste)) {
            typeIn(*edit, QGuiApplication::clipboard()->text(QClipboard::Clipboard));
            return true;
        }
        const std::optional<char32_t> character = typedCharacter(key);
        if (!character) return false;
        bool reported = false;
        if (passes(*character, &reported)) return false;
        if (isRefusal(*character, reported)) signalRefusal();
        return true;
    }

    // Whether the rule lets a typed character through; false also when it raised an
    // error, which the error box has shown.
    bool passes(char32_t character, bool* reported = nullptr) {
        bool through = false;
        const bool ranToItsEnd = runHandler([&] { through = handlers_.keyPress(character); });
        if (reported != nullptr) *reported = !ranToItsEnd;
        return ranToItsEnd && through;
    }

    // A character held back silently: not Enter, which a field takes for its own meaning,
    // and not one whose error the error box has shown.
    static bool isRefusal(char32_t character, bool reported) {
        return character != design::EnterKey && !reported;
    }

    // A text put into the field is typed into it character by character, each offered
    // to the rule with the field as the characters before it left it; an error stops the
    // rest, as it would stop the user. What goes beyond the room the field has left is
    // cut off first: it could never get in, and a long text offered a character at a time
    // would hold the window for as long as it takes. Refused characters, the cut ones
    // among them, give one signal for the text.
    void typeIn(QLineEdit& edit, const QString& text) {
        QList<uint> characters = text.toUcs4();
        characters.removeIf([](uint character) { return !isTypedText(character); });
        const qsizetype room = edit.maxLength() - edit.text().size() + edit.selectedText().size();
        bool refused = room < characters.size();
        characters.resize(std::clamp<qsizetype>(room, 0, characters.size()));
        for (const char32_t character : characters) {
            bool reported = false;
            if (passes(character, &reported)) {
                edit.insert(QString::fromUcs4(&character, 1));
            } else {
                refused = refused || isRefusal(character, reported);
            }
            if (reported) return;
        }
        if (refused) signalRefusal();
    }

    // The standard menu, its Paste typing the clipboard in, and its Cut and Delete
    // removing only where the rule lets Backspace remove.
    bool contextMenu(QLineEdit& edit, const QContextMenuEvent& event) {
        QMenu* menu = edit.createStandardContextMenu();
        menu->setAttribute(Qt::WA_DeleteOnClose);
        const auto reroute = [&](const char* name, const QString& caption,
                                 std::function<void()> action) {
            QAction* entry = standardEntry(*menu, caption);
            if (entry == nullptr) return;
            entry->setObjectName(QString::fromLatin1(name));
            QObject::disconnect(entry, &QAction::triggered, &edit, nullptr);
            QObject::connect(entry, &QAction::triggered, &edit, std::move(action));
        };
        QLineEdit* field = &edit;
        reroute("edit-paste", QLineEdit::tr("&Paste"), [this, field] {
            typeIn(*field, QGuiApplication::clipboard()->text(QClipboard::Clipboard));
        });
        reroute("edit-cut", QLineEdit::tr("Cu&t"), [this, field] { removeBy(&QLineEdit::cut, *field); });
        reroute("edit-delete", QLineEdit::tr("Delete"),
                [this, field] { removeBy(&QLineEdit::del, *field); });
        menu->popup(event.globalPos());
        return true;
    }

    // Removes the selection where the rule lets Backspace remove.
    void removeBy(void (QLineEdit::*remove)(), QLineEdit& edit) {
        bool reported = false;
        if (passes(design::BackspaceKey, &reported)) {
            (edit.*remove)();
        } else if (isRefusal(design::BackspaceKey, reported)) {
            signalRefusal();
        }
    }

    bool drop(QLineEdit& edit, QDropEvent& event) {
        if (!event.mimeData()->hasText()) return false;
        const int at = edit.cursorPositionAt(event.position().toPoint());
        // The field forgets the caret it drew while the text was dragged over it.
        QDragLeaveEvent leave;
        QCoreApplication::sendEvent(&edit, &leave);
        event.setDropAction(Qt::CopyAction);
        event.accept();
        edit.deselect();
        edit.setCursorPosition(at);
        typeIn(edit, event.mimeData()->text());
        return true;
    }

    // On X11 the middle button pastes the selection where the press put the caret.
    bool selectionPaste(QLineEdit& edit, const QMouseEvent& event) {
        if (event.button() != Qt::MiddleButton) return false;
        QClipboard* clipboard = QGuiApplication::clipboard();
        if (!clipboard->supportsSelection()) return false;
        edit.deselect();
        typeIn(edit, clipboard->text(QClipboard::Selection));
        return true;
    }

    // An input method hands over its text when composed; text it only shows while
    // composing changes nothing.
    bool inputMethod(QLineEdit& edit, const QInputMethodEvent& event) {
        if (event.commitString().isEmpty() && event.replacementLength() == 0) return false;
        typeIn(edit, event.commitString());
        return true;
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
    if (QLineEdit* edit = textFieldOf(field)) edit->setMaxLength(FieldCapacity);
}
