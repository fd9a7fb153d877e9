#pragma once

#include <QObject>
#include <QPointer>
#include <vector>

class ProgramWindow;

// Keeps the program's shown windows in the order they were last active and runs a
// window's activation work whenever it becomes the active program window: when it
// is shown, when the user clicks it, and when the window in front of it closes.
// The order is the program's own; late or stray activations from the window system
// of a window already active, or of a hidden one, run nothing.
class ActivationStack : public QObject {
    Q_OBJECT
public:
    explicit ActivationStack(QObject* parent = nullptr);

    void show(ProgramWindow& window);
    void close(ProgramWindow& window);
    // The window system activated `window` (a click, or its own choice).
    void platformActivated(ProgramWindow& window);
    // The window removed for good (program end).
    void forget(ProgramWindow& window);

    // The window the program regards as active, nullptr when none is shown.
    ProgramWindow* active() const;

private:
    void activate(ProgramWindow& window);
    void activateTopmost();

    std::vector<QPointer<ProgramWindow>> order_;  // last active at the back
};
