#include "window/ProgramWindow.h"

#include <QCloseEvent>
#include <QEvent>
#include <QKeyEvent>
#include <QShowEvent>

#include "window/ActivationStack.h"
#include "window/ButtonKeys.h"
#include "window/DesktopCentre.h"
#include "window/Fonts.h"
#include "window/KeptTexts.h"

ProgramWindow::ProgramWindow(ActivationStack& stack, const QString& caption, QSize clientSize,
                             QWidget* parent)
    : QDialog(parent), stack_(stack) {
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setWindowTitle(caption);
    setFont(pixelFont(WindowFace, 11));
    setFixedSize(clientSize);
    showFocusMarkWhenShown(*this);
}

ProgramWindow::ProgramWindow(ActivationStack& stack, wording::Words caption, QSize clientSize,
                             QWidget* parent)
    : ProgramWindow(stack, QString(), clientSize, parent) {
    setWords(this, caption);
}

ProgramWindow::~ProgramWindow() {
    stack_.forget(*this);
}

void ProgramWindow::showWindow() {
    show();
    stack_.show(*this);
}

void ProgramWindow::closeWindow() {
    done(QDialog::Rejected);
}

void ProgramWindow::closeLostWindow() {
    close();
    // The widget would go on drawing into the window that is gone.
    destroy();
}

bool ProgramWindow::event(QEvent* event) {
    const bool handled = QDialog::event(event);
    if (event->type() == QEvent::WindowActivate) stack_.windowSystemActivated(*this);
    return handled;
}

void ProgramWindow::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    if (event->type() != QEvent::LanguageChange) return;
    showKeptWords(*this);
    showInNewLanguage();
}

void ProgramWindow::keyPressEvent(QKeyEvent* event) {
    if (!pressFocusedButton(*this, *event)) QDialog::keyPressEvent(event);
}

void ProgramWindow::showEvent(QShowEvent* event) {
    // Sent before the window system shows the window, so it appears in its place. On X11 a
    // window is mapped where it lies in the stack, and one made ahead of its showing
    // (FirstShowPreparation) lies below every window raised since: it goes on top first.
    if (!event->spontaneous()) {
        centreOnDesktop(*this);
        raise();
    }
    QDialog::showEvent(event);
}

// QDialog::done closes the window, and Qt destroys a closed window's native window with its
// display buffer, so that every later showing would make both again. The window is hidden
// instead, as a dialog's closing was before Qt 6.3, and keeps them.
void ProgramWindow::done(int result) {
    setResult(result);
    hide();  // ends exec() too
    if (result == Accepted) emit accepted();
    if (result == Rejected) emit rejected();
    emit finished(result);
    stack_.close(*this);
}

// The close box (and close()): closed as by Escape, the close itself refused, which would
// destroy the native window.
void ProgramWindow::closeEvent(QCloseEvent* event) {
    if (isVisible()) reject();
    event->ignore();
}
