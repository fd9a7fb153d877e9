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
//
// A window may show or close windows, itself included, during its own activation
// work: the work runs to its end, and then the window on top of the order is
// activated in turn, so a chain of windows closing themselves unwinds one by one.
class ActivationStack : public QObject {
    Q_OBJECT
  public:
    explicit ActivationStack(QObject* parent = nullptr);

    // `window` was shown or brought to the front: it goes on top and its activation
    // work runs, also when it was on top already.
    void show(ProgramWindow& window);
    // `window` was hidden: the most recently active window still shown becomes active.
    void close(ProgramWindow& window);
    // The user activated `window` through the window system (a click on it): when it
    // is shown and not the active window, it goes on top and its activation work runs.
    void platformActivated(ProgramWindow& window);
    // The window system reported `window` active (QEvent::WindowActivate). Until it
    // reports the window the program asked for, it is catching up or has made a choice
    // of its own after a hide; the program's active window is then asked for again.
    // Otherwise this is a click: platformActivated.
    void windowSystemActivated(ProgramWindow& window);
    // The window removed for good (program end).
    void forget(ProgramWindow& window);

    // The window the program regards as active, nullptr when none is shown.
    ProgramWindow* active() const;

  private:
    bool holds(const ProgramWindow& window) const;
    void remove(const ProgramWindow& window);
    void activateTopmost();
    void requestPlatformActivation(ProgramWindow& window);

    std::vector<QPointer<ProgramWindow>> order_;  // last active at the back
    QPointer<ProgramWindow> activated_;           // the window whose activation work ran last
    QPointer<ProgramWindow> requested_;           // asked of the window system, not yet reported
    bool activating_ = false;
};
