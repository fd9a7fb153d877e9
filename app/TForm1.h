#pragma once

#include <functional>

#include "window/ProgramWindow.h"

class QPushButton;
struct Program;

// The main menu, the program's main window: closing it ends the program.
class TForm1 : public ProgramWindow {
    Q_OBJECT
  public:
    explicit TForm1(Program& program, QWidget* parent = nullptr);

    bool designStepsEnabled() const;
    // Asked before the program ends; false keeps the main menu open.
    void setCloseQuestion(std::function<bool()> question) { closeQuestion_ = std::move(question); }

  public slots:
    // B2 and B3: a design step or the tolerances only with confirmed input data.
    void setDesignStepsEnabled(bool enabled);

  signals:
    void inputRequested();
    void designRequested();
    void tolerancesRequested();
    // Shows the About box modally; returns when it is closed.
    void aboutRequested();
    // "Нарезаемое колесо...", once the profile is calculated.
    void wheelRequested();
    // The main window closed (B5 or its close box): the program ends.
    void programEnded();

  protected:
    void formActivate() override;
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

  private:
    void B1Click();
    void B2Click();
    void B3Click();
    void B4Click();
    void B5Click();
    // "Сохранить отчет в PDF...": the six sheets of the current design in one file.
    void saveReport();

    Program& program_;
    std::function<bool()> closeQuestion_;
    QPushButton* B2 = nullptr;
    QPushButton* B3 = nullptr;
    QAction* wheelEntry_ = nullptr;
};
