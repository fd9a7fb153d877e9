#include "window/DesktopCentre.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

void centreOnDesktop(QWidget& window) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr) return;
    const QRect desktop = screen->availableGeometry();
    const QSize outer = window.frameGeometry().size();
    window.move(desktop.center() - QPoint(outer.width() / 2, outer.height() / 2));
}
