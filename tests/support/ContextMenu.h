#pragma once

#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QTest>
#include <QTimer>

// Opens the context menu at `at` of `widget` as a right click does and chooses the entry
// `text` in it (with the keyboard, as the menu is up). Returns the entries the menu
// showed, each as its text, a tab and its shortcut; empty when no menu came up.
inline QStringList chooseFromContextMenu(QWidget& widget, QPoint at, const QString& text) {
    QStringList shown;
    QTimer watcher;
    QObject::connect(&watcher, &QTimer::timeout, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (menu == nullptr || !menu->isVisible()) return;
        watcher.stop();
        QAction* chosen = nullptr;
        for (QAction* action : menu->actions()) {
            shown << action->text() + '\t' + action->shortcut().toString();
            if (action->text() == text) chosen = action;
        }
        if (chosen == nullptr) {
            menu->close();
            return;
        }
        menu->setActiveAction(chosen);
        QTest::keyClick(menu, Qt::Key_Return);
    });
    watcher.start(0);
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, widget.mapToGlobal(at));
    QApplication::sendEvent(&widget, &event);
    watcher.stop();
    return shown;
}
