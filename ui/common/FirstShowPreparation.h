#pragma once

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <deque>
#include <functional>
#include <vector>

// Prepares hidden windows for their first showing while the program is idle: each window
// polished and laid out, its native window made, its fonts loaded and its controls painted
// once off screen, every drawing it shows painted and kept. A first showing then costs what a
// second one does. The work is cut into steps of one window or one drawing, each run from
// a zero timer, which the event loop serves only when no input waits: a click or a key
// that comes meanwhile waits at most for the step under way.
class FirstShowPreparation : public QObject {
  public:
    explicit FirstShowPreparation(const std::vector<QWidget*>& windows);

    // Whether every step has run (or its window has been shown or destroyed meanwhile).
    bool done() const { return steps_.empty(); }
    // Runs once the last step has run.
    std::function<void()> whenDone;

  private:
    void step();

    QTimer timer_;
    std::deque<std::function<void()>> steps_;
};
