#pragma once

#include <QDialog>
#include <QEvent>
#include <QSize>
#include <QString>

class ActivationStack;

#include "wording/Words.h"

// The caption of the main menu and of the design windows.
inline constexpr wording::Words CalculatorCaption =
    wording::words("ProgramWindow", "Расчет зуборезного инструмента");

// A window of the program: a fixed-size dialog in the windows' default font (MS Sans
// Serif, 11 pixels), centred when shown, hidden (never
// destroyed) when closed by program, by its close box or by Escape. Enter presses the
// focused button, and the focus mark shows from the first showing. Its activation
// work (formActivate) is run by the ActivationStack whenever the window becomes the
// program's active window. A window shown modally with exec() stays outside the
// order: neither its showing nor its closing runs any activation work.
class ProgramWindow : public QDialog {
    Q_OBJECT
  public:
    ProgramWindow(ActivationStack& stack, const QString& caption, QSize clientSize,
                  QWidget* parent = nullptr);
    // With a caption of the catalogue, shown again when the language changes.
    ProgramWindow(ActivationStack& stack, wording::Words caption, QSize clientSize,
                  QWidget* parent = nullptr);
    ~ProgramWindow() override;

    // Shows the window (or brings it to the front when shown already), makes it the
    // active window and runs its activation work.
    void showWindow();
    // Hides the window; the most recently active window still shown becomes active.
    void closeWindow();
    // Its native window destroyed by the window system: closed as by its close box, and
    // given a new native window at its next showing (window/LostWindows.h).
    void closeLostWindow();

  protected:
    // The window's activation work; nothing by default.
    virtual void formActivate() {}
    // What the window shows besides its kept words, shown again in the language the program
    // has just changed to (its results, with the language's decimal sign); nothing by default.
    virtual void showInNewLanguage() {}

    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    // A change of language shows the kept words and the results again.
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    // Every way of closing a dialog ends here: closeWindow, the close box, Escape,
    // accept() and reject().
    void done(int result) override;

  private:
    friend class ActivationStack;

    ActivationStack& stack_;
};
