#include "window/ProgramWindow.h"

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

void ProgramWindow::done(int result) {
    QDialog::done(result);
    stack_.close(*this);
}
