/*
 * Finds the widget that owns a native window id and closes it, a ProgramWindow through its own
 * closeLostWindow().
 */
#include "window/LostWindows.h"

#include <QApplication>

#include "window/ProgramWindow.h"

void closeLostWindow(QWidget& window) {
    if (auto* programWindow = qobject_cast<ProgramWindow*>(&window)) {
        programWindow->closeLostWindow();
        return;
    }
    window.close();
}

QWidget* topLevelWindowWithId(WId id) {
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->internalWinId() == id) return window;
    return nullptr;
}
