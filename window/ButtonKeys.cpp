#include "window/ButtonKeys.h"

#include <QAbstractButton>
#include <QEvent>
#include <QKeyEvent>
#include <QWidget>

namespace {

// Qt forgets that the focus moved by keyboard as it shows a window, before the Show event.
class FocusMarkOnShow : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show && watched == parent()) {
            // The style draws the mark once the window's focus has moved by keyboard.
            static_cast<QWidget*>(watched)->setAttribute(Qt::WA_KeyboardFocusChange);
        }
        return false;
    }
};

}  // namespace

bool pressFocusedButton(QWidget& window, const QKeyEvent& key) {
    if (key.key() != Qt::Key_Return && key.key() != Qt::Key_Enter) return false;
    auto* button = qobject_cast<QAbstractButton*>(window.focusWidget());
    if (button == nullptr || !button->isEnabled() || !button->isVisible()) return false;
    // Held down, Enter presses once, as Space does.
    if (!key.isAutoRepeat()) button->click();
    return true;
}

void showFocusMarkWhenShown(QWidget& window) {
    window.installEventFilter(new FocusMarkOnShow(&window));
}
