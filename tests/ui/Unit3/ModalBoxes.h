#pragma once

#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <functional>

// A message box that came up while an action ran, answered with its button.
struct AnsweredBox {
    bool shown = false;
    QString caption;
    QString text;
};

// Runs the action and answers the first modal message box it opens; the box is looked
// for on every pass of the box's own event loop.
inline AnsweredBox answerBox(const std::function<void()>& action) {
    AnsweredBox answered;
    QTimer watcher;
    QObject::connect(&watcher, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr) return;
        answered = {true, box->windowTitle(), box->text()};
        watcher.stop();
        box->accept();
    });
    watcher.start(0);
    action();
    watcher.stop();
    return answered;
}
