#include "window/ProgramWindow.h"

#include <QCoreApplication>
#include <QEvent>
#include <QShowEvent>

#include "window/ActivationStack.h"
#include "window/DesktopCentre.h"
#include "window/Fonts.h"

ProgramWindow::ProgramWindow(ActivationStack& stack, const QString& caption, QSize clientSize,
                             QWidget* parent)
    : QDialog(parent), stack_(stack) {
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setWindowTitle(caption);
    setFont(pixelFont(WindowFace, 11));
    setFixedSize(clientSize);
}

QEvent::Type ProgramWindow::firstShowingEvent() {
    static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
    return type;
}

ProgramWindow::~ProgramWindow() {
    stack_.forget(*this);
}

void ProgramWindow::showWindow() {
    if (!shownBefore_) {
        shownBefore_ = true;
        // Before show(): an error box a control raises comes before the window, not in
        // the middle of its showing.
        QEvent firstShowing(firstShowingEvent());
        for (QWidget* control : findChildren<QWidget*>()) {
            QCoreApplication::sendEvent(control, &firstShowing);
        }
    }
    show();
    stack_.show(*this);
}

void ProgramWindow::closeWindow() {
    done(QDialog::Rejected);
}

bool ProgramWindow::event(QEvent* event) {
    const bool handled = QDialog::event(event);
    if (event->type() == QEvent::WindowActivate) stack_.windowSystemActivated(*this);
    return handled;
}

void ProgramWindow::showEvent(QShowEvent* event) {
    // Sent before the window system shows the window, so it appears in its place.
    if (!event->spontaneous()) centreOnDesktop(*this);
    QDialog::showEvent(event);
}

void ProgramWindow::done(int result) {
    QDialog::done(result);
    stack_.close(*this);
}
