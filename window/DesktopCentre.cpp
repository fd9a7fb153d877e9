#include "window/DesktopCentre.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMargins>
#include <QScreen>
#include <QWidget>

namespace {

QMargins frameOf(const QWidget& window) {
    const QRect frame = window.frameGeometry();
    const QRect client = window.geometry();
    return {client.left() - frame.left(), client.top() - frame.top(),
            frame.right() - client.right(), frame.bottom() - client.bottom()};
}

// The window system tells a window's frame only once it has shown the window. The
// program's windows all carry the same frame, so a window not shown before takes the
// frame of one that was; the first window of all is centred without one.
QMargins expectedFrame(const QWidget& window) {
    if (!frameOf(window).isNull()) return frameOf(window);
    for (const QWidget* other : QApplication::topLevelWidgets()) {
        if (other != &window && !frameOf(*other).isNull()) return frameOf(*other);
    }
    return {};
}

}  // namespace

void centreOnDesktop(QWidget& window) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr) return;
    const QRect desktop = screen->availableGeometry();
    const QMargins frame = expectedFrame(window);
    const QSize outer = window.size().grownBy(frame);
    const QPoint frameTopLeft = desktop.center() - QPoint(outer.width() / 2, outer.height() / 2);
    // Placed by its client area, which the window system keeps where it is asked to
    // whether it knows the frame yet or not.
    window.setGeometry(QRect(frameTopLeft + QPoint(frame.left(), frame.top()), window.size()));
}
