/*
 * Shows modal warning and error boxes, or hands the kind and text to a hook when one is installed;
 * then no box appears. Error texts pass through errorBoxText in both cases.
 */
#include "app/MessageBoxes.h"

#include <QMessageBox>
#include <utility>

namespace {

MessageBoxHook& hook() {
    static MessageBoxHook installed;
    return installed;
}

// Without a parent the box is centred on the screen and blocks all windows.
void showBox(QMessageBox::Icon icon, const QString& caption, const QString& text) {
    QMessageBox box(icon, caption, text, QMessageBox::Ok);
    box.exec();
}

}  // namespace

void showWarning(const QString& text) {
    if (hook()) return hook()(MessageBoxKind::Warning, text);
    showBox(QMessageBox::Warning, WarningCaption, text);
}

void showError(const QString& message) {
    const QString text = errorBoxText(message);
    if (hook()) return hook()(MessageBoxKind::Error, text);
    showBox(QMessageBox::Critical, ApplicationTitle, text);
}

QString errorBoxText(const QString& message) {
    // Compared by character code: a letter or digit lies after the period and gets one, "." and
    // "!" do not.
    if (!message.isEmpty() && message.back() > QLatin1Char('.')) return message + u'.';
    return message;
}

void setMessageBoxHookForTests(MessageBoxHook newHook) {
    hook() = std::move(newHook);
}
