#include "ui/Unit3/FixedField.h"

#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <functional>
#include <utility>

#include "design/InputRules.h"

namespace {

// Focus keys and Escape stay the dialog's; only characters meant for the text are caught.
bool isDialogKey(const QKeyEvent& key) {
    return key.key() == Qt::Key_Tab || key.key() == Qt::Key_Backtab || key.key() == Qt::Key_Escape;
}

class FixedFieldFilter : public QObject {
  public:
    FixedFieldFilter(QObject* field, std::function<void()> reset)
        : QObject(field), reset_(std::move(reset)) {}

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::KeyPress) {
            const auto& key = static_cast<const QKeyEvent&>(*event);
            if (isDialogKey(key) || key.text().isEmpty()) return false;
            return !design::FixedFieldKey(key.text().at(0).unicode()).passes;
        }
        if (event->type() == QEvent::KeyRelease) reset_();
        return false;
    }

  private:
    std::function<void()> reset_;
};

void watch(QObject* field, const std::function<void()>& reset) {
    field->installEventFilter(new FixedFieldFilter(field, reset));
}

}  // namespace

void makeFixed(QComboBox* combo, const QString& defaultText) {
    const auto reset = [combo, defaultText] {
        combo->setCurrentIndex(combo->findText(defaultText));
        combo->setEditText(defaultText);
    };
    // The combo forwards its keys to its text field; both are watched so that a key
    // reaching either is caught.
    watch(combo, reset);
    if (combo->lineEdit() != nullptr) watch(combo->lineEdit(), reset);
}

void makeFixed(QLineEdit* edit, const QString& defaultText) {
    watch(edit, [edit, defaultText] { edit->setText(defaultText); });
}
