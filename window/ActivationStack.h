#pragma once

#include <QObject>
#include <QPointer>
#include <vector>

class ProgramWindow;

// Keeps the program's shown windows in the order they were last active and runs a
// window's activation work whenever it becomes the active program window: when it
// is shown, when the user clicks it, and when the window in front of it closes. A
// window that becomes active is brought to the front, restored when it was minimised.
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
    // The window system reported `window` active (QEvent::WindowActivate). While it has
    // not yet carried out every activation the program asked of it, a report is the
    // window system catching up, or a choice of its own after a hide, and runs nothing;
    // the program's active window is asked for again when a late request leaves another
    // window active. Otherwise the report is a click: platformActivated.
    void windowSystemActivated(ProgramWindow& window);
    // The window removed for good (program end).
    void forget(ProgramWindow& window);

    // The window the program regards as active, nullptr when none is shown.
    ProgramWindow* active() const;

  protected:
    // A modal window outside the order (a message box, the About box) that hides gives
    // the activation back to the program's active window, whatever the window system
    // would choose.
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    bool holds(const ProgramWindow& window) const;
    void remove(const ProgramWindow& window);
    void activateTopmost();
    void requestPlatformActivation(ProgramWindow& window);

    std::vector<QPointer<ProgramWindow>> order_;  // last active at the back
    QPointer<ProgramWindow> activated_;           // the window whose activation work ran last
    // Activations asked of the window system and not yet reported, oldest first; only
    // of shown windows, since a hidden one is never reported.
    std::vector<QPointer<ProgramWindow>> pending_;
    bool activating_ = false;
};
