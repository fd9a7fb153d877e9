#pragma once

#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <functional>

// Runs `action`, which opens a modal window; once that window is up, `answer` gets it
// (to look at it and close it). Returns whether a modal window came up at all.
inline bool answerModal(const std::function<void()>& action,
                        const std::function<void(QWidget& modal)>& answer) {
    bool answered = false;
    QTimer watcher;
    QObject::connect(&watcher, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr || !modal->isVisible()) return;
        watcher.stop();
        answered = true;
        answer(*modal);
    });
    watcher.start(0);
    action();
    watcher.stop();
    return answered;
}
