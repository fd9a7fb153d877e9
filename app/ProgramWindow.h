#pragma once

#include <QDialog>
#include <QSize>
#include <QString>

class ActivationStack;

// A window of the program: a fixed-size dialog, centred when shown, hidden (never
// destroyed) when closed. Its activation work (formActivate) is run by the
// ActivationStack whenever the window becomes the program's active window.
class ProgramWindow : public QDialog {
    Q_OBJECT
public:
    ProgramWindow(ActivationStack& stack, const QString& caption, QSize clientSize,
                  QWidget* parent = nullptr);
    ~ProgramWindow() override;

    // Shows the window (or brings it to the front when shown already), makes it the
    // active window and runs its activation work.
    void showWindow();
    // Hides the window; the most recently active window still shown becomes active.
    void closeWindow();

protected:
    // The window's activation work; nothing by default.
    virtual void formActivate() {}

    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void reject() override;  // Escape closes like the close box

private:
    friend class ActivationStack;
    ActivationStack& stack_;
};
